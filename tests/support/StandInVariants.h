#pragma once
// A stand-in for the variants dialog: the named controls a report reads, and nothing else.

#include "core/VariantsDialog.h"
#include "selection/variants/Form_Varianten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

/// The controls of the variants dialog that a report reads, and nothing else.
class StandInVariants : public VariantsDialog {
public:
    QWidget* widget() override { return &m_widget; }
    void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>&) override {}
    void unloadDialog() override {}
    /// The rows its controls show, as the air coolers' dialog reads its own.
    void addChoice(UnitChoice& choice) const override { Form_Varianten::readShownLines(m_widget, choice); }

    /// A list whose entry `index` is chosen (0: no choice).
    void combo(const char* name, const QStringList& entries, int index) {
        auto* box = new QComboBox(&m_widget);
        box->setObjectName(QLatin1String(name));
        box->addItems(entries);
        box->setCurrentIndex(index);
    }
    void check(const char* name, const QString& caption, bool ticked) {
        auto* box = new QCheckBox(caption, &m_widget);
        box->setObjectName(QLatin1String(name));
        box->setChecked(ticked);
    }
    void edit(const char* name, const QString& text) {
        auto* box = new QLineEdit(text, &m_widget);
        box->setObjectName(QLatin1String(name));
    }

private:
    QWidget m_widget;
};
