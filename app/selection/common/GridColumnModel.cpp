#include "selection/common/GridColumnModel.h"

#include "core/Cls_Controler.h"
#include "core/Twips.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

/// "variants": what the price column holds beside the unit.
constexpr int16_t kTextVariants = 3904;
/// The catalogue's flags "JA" and "NEIN" (the stock column) in the user's language.
constexpr int16_t kTextYes = 3887;
constexpr int16_t kTextNo = 3888;

/// Shows the numbers of a column in its number format, the catalogue's yes and no in the user's
/// words, and aligns its cells.
class GridColumnDelegate : public QStyledItemDelegate {
public:
    GridColumnDelegate(const QString& format, int16_t align, const frimo::Separators& seps,
                       const QString& yes, const QString& no, QObject* parent)
        : QStyledItemDelegate(parent), m_format(format), m_align(align), m_seps(seps), m_yes(yes), m_no(no) {}

    QString displayText(const QVariant& value, const QLocale&) const override {
        const QString text = GridColumnModel::cellText(value, m_format, m_seps);
        if (text.trimmed().compare(QLatin1String("JA"), Qt::CaseInsensitive) == 0) return m_yes;
        if (text.trimmed().compare(QLatin1String("NEIN"), Qt::CaseInsensitive) == 0) return m_no;
        return text;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = displayText(index.data(Qt::DisplayRole), option->locale);
        option->displayAlignment = (m_align == GridColumnModel::kAlignRight    ? Qt::AlignRight
                                    : m_align == GridColumnModel::kAlignCentre ? Qt::AlignHCenter
                                                                               : Qt::AlignLeft) |
                                   Qt::AlignVCenter;
    }

private:
    QString m_format;
    int16_t m_align;
    frimo::Separators m_seps;
    QString m_yes;
    QString m_no;
};

QWidget* findChildNoCase(QObject* parent, const QString& name) {
    if (parent == nullptr || name.isEmpty()) return nullptr;
    for (QWidget* w : parent->findChildren<QWidget*>())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

} // namespace

GridColumnModel::GridColumnModel(std::span<const ColumnSpec> columns, int slotCount, int colCount,
                                 const GridLayout& layout)
    : m_columns(columns), m_colCount(colCount), m_layout(layout), m_captions(slotCount),
      m_tooltips(slotCount), m_formats(slotCount), m_widths(slotCount, 0), m_aligns(slotCount, kAlignLeft),
      m_visible(slotCount, false), m_locked(slotCount, false) {}

QString GridColumnModel::text(int16_t id) const {
    return AppControler != nullptr ? AppControler->LoadString(id) : QStringLiteral("[%1]").arg(id);
}

QString GridColumnModel::unit(const QString& t) const {
    return AppControler != nullptr ? AppControler->LoadUnit(t) : t;
}

QString GridColumnModel::compoundSplit() const {
    const bool german = AppControler == nullptr || AppControler->i_spracheflag == Cls_Definitions::I_Sp_D;
    return german ? QStringLiteral(" -") : QString();
}

void GridColumnModel::gridsettings() {
    for (int i = 0; i < m_captions.size(); ++i) {
        if (i >= static_cast<int>(m_columns.size())) {
            m_visible[i] = false;
            continue;
        }
        const ColumnSpec& c = m_columns[i];
        QString caption;
        if (c.captionId != 0) caption = QString::fromUtf8(c.prefix) + text(c.captionId);
        if (c.captionId != 0 && c.suffix != nullptr) caption += QString::fromUtf8(c.suffix);
        if (c.unitLine != nullptr)
            caption += QStringLiteral("\r\n") + unit(QString::fromUtf8(c.unitLine) +
                                                     (c.unitTextId != 0 ? text(c.unitTextId) : QString()));
        m_captions[i] = caption;
        m_tooltips[i] = c.tooltipId != 0 ? text(c.tooltipId) : QString();
        m_formats[i] = QString::fromUtf8(c.format);
        m_widths[i] = c.width;
        m_aligns[i] = c.align;
        m_visible[i] = c.visible;
        m_locked[i] = true;
    }
}

int16_t GridColumnModel::getColIndex(float x_Dgrid) const {
    if (x_Dgrid <= kRowSelectorTwips) return -1;
    float right = kRowSelectorTwips;
    const int defined = static_cast<int>(m_columns.size());
    for (int i = 0; i < defined; ++i) {
        if (!m_visible[i]) continue;
        right += m_widths[i];
        if (right >= x_Dgrid) return static_cast<int16_t>(i);
    }
    return static_cast<int16_t>(defined - 1);
}

QString GridColumnModel::getToolTipText(int16_t i_ColIndex) const {
    if (i_ColIndex < 0 || i_ColIndex >= m_tooltips.size()) return {};
    return m_tooltips[i_ColIndex];
}

QString GridColumnModel::cellText(const QVariant& v, const QString& format, const frimo::Separators& seps) {
    const bool number = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
                        v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Float;
    if (!format.isEmpty() && number) return frimo::formatNumber(v.toDouble(), format, seps);
    return v.toString();
}

void GridColumnModel::applyToGrid(QTableView& grid, const QStringList& formats) {
    m_gridFormats = formats;
    const frimo::Separators seps = AppControler != nullptr && !AppControler->s_SepDec.isEmpty()
                                       ? frimo::Separators{AppControler->s_SepDec, AppControler->s_SepThou}
                                       : frimo::Separators::system();
    if (auto* model = qobject_cast<RecordSetModel*>(grid.model())) {
        model->setCaptions(m_captions.mid(0, m_colCount));
        model->setReadOnly(true);
    }
    grid.setWordWrap(true);
    for (int i = 0; i < m_colCount; ++i) {
        if (QAbstractItemDelegate* old = grid.itemDelegateForColumn(i)) old->deleteLater();
        grid.setItemDelegateForColumn(i, new GridColumnDelegate(formats.value(i), m_aligns[i], seps,
                                                                text(kTextYes), text(kTextNo), &grid));
        grid.setColumnWidth(i, frimo::twipsToPixelsX(m_widths[i], &grid));
        grid.setColumnHidden(i, !m_visible[i]);
    }
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.horizontalHeader()->setFixedHeight(2 * grid.horizontalHeader()->fontMetrics().lineSpacing() + 8);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVisible(true);
}

// Result formatting ------------------------------------------------------------------------

void GridColumnModel::SetColLwaLpaVisibility(int16_t i_EnvIdLwaLpa) {
    if (i_EnvIdLwaLpa == Cls_Definitions::i_Lwa) {
        setVisible(m_layout.lwaColumn, true);
        setVisible(m_layout.lpaColumn, false);
    } else if (i_EnvIdLwaLpa == Cls_Definitions::i_Lpa) {
        setVisible(m_layout.lwaColumn, false);
        setVisible(m_layout.lpaColumn, true);
    }
}

QString GridColumnModel::lpaCaption(const QString& distance) const {
    return QStringLiteral("LPA [dB(A)]") + QStringLiteral("\r\n") + QStringLiteral("    in ") + distance +
           unit(QStringLiteral(" [#3#]"));
}

QString GridColumnModel::priceCaption(const QString& s_Waehrung) const {
    // The column holds the unit with the variants of the search (fan, defrost, corrosion
    // protection); the accessories chosen in the variants dialog come on top in its total.
    return QStringLiteral("    ") + text(1915) + QStringLiteral("\r\n") + QStringLiteral(" ") +
           text(kTextVariants) + QStringLiteral(" [") + s_Waehrung + QStringLiteral("]");
}

QStringList GridColumnModel::priceColumnText(int col, const QString& s_Waehrung) {
    setCaption(col, priceCaption(s_Waehrung));
    return captions();
}

void GridColumnModel::formatGrid() {
    if (AppControler == nullptr) return;
    static constexpr int16_t kUnitLength = 3;
    Cls_UserDataFilter& filter = AppControler->UserData();
    const int16_t mode = filter.ModLpaLwa();
    if (mode == Cls_Definitions::i_Lwa || mode == -1)
        SetColLwaLpaVisibility(Cls_Definitions::i_Lwa);
    else if (mode == Cls_Definitions::i_Lpa)
        SetColLwaLpaVisibility(Cls_Definitions::i_Lpa);

    const frimo::Separators seps{AppControler->s_SepDec.isEmpty() ? QStringLiteral(".")
                                                                  : AppControler->s_SepDec,
                                 AppControler->s_SepThou};
    // The filter keeps the distance in metres; the caption shows it in the unit it names.
    const bool standardUnits =
        AppControler->Envirement().getUnitSystemID() <= Cls_Units::getSYSTEM_STANDARD_ID();
    const auto distanceText = [&](double metres) {
        if (standardUnits) return frimo::formatGeneral(metres, seps);
        return frimo::formatNumber(AppControler->LoadUnitVal(metres, kUnitLength).toDouble(),
                                   AppControler->LoadUnitFormat(kUnitLength), seps);
    };
    QString distance = distanceText(filter.Schallentf());
    const int16_t auswahl = host.auswahlId ? host.auswahlId() : Cls_Definitions::I_SAuswahl;
    if (auswahl == Cls_Definitions::I_PAuswahl && mode == Cls_Definitions::i_Lpa) {
        const QVariant profi = filter.getGeraeteDaten(Cls_Definitions::I_GerEntfProfi);
        bool ok = false;
        const double d = profi.toDouble(&ok);
        distance = ok ? distanceText(d) : profi.toString();
    }
    setCaption(m_layout.lpaColumn, lpaCaption(distance));
    setCaption(m_layout.lwaColumn,
               QStringLiteral("     LWA ") + QStringLiteral("\r\n") + QStringLiteral("     [dB(A)]"));

    lineCaptions(AppControler->GetEnvt().Waehrung());
    QStringList formats = ColumnFormat();
    for (const UnitFormatColumn& u : m_layout.unitFormats)
        formats[u.col] = AppControler->LoadUnitFormat(u.unit);

    if (host.grid != nullptr) applyToGrid(*host.grid, formats);
    if (host.window != nullptr) {
        const auto named = [](const QWidget* w, std::span<const char* const> names) {
            for (const char* name : names)
                if (w->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
            return false;
        };
        for (QWidget* w : host.window->findChildren<QWidget*>()) {
            if (named(w, m_layout.hiddenPanels)) w->setVisible(false);
            if (named(w, m_layout.shownPanels)) w->setVisible(true);
        }
    }
    if (host.afterFormat) host.afterFormat();
}

QStringList GridColumnModel::GetStringOfActiveButton() {
    QStringList codes = activeButtons ? activeButtons() : QStringList();
    // No active button at all: one empty code, as the pickers leave it.
    if (codes.isEmpty()) codes.append(QString());
    return codes;
}

// Control items -----------------------------------------------------------------------------

void GridColumnModel::finalize() {
    m_items = RecordSet();
    m_hasItems = false;
}

void GridColumnModel::setRstControlItems(const RecordSet& rst) {
    m_items = rst;
    m_hasItems = true;
}

QString GridColumnModel::GetBez(int16_t bezId) {
    if (!m_hasItems) return {};
    for (m_items.moveFirst(); !m_items.eof(); m_items.moveNext())
        if (m_items.value(QStringLiteral("bez_id")).toInt() == bezId)
            return m_items.value(QStringLiteral("Bez")).toString();
    return {};
}

int16_t GridColumnModel::GetBezId(const QString& t) {
    if (!m_hasItems) return missingBezId();
    for (m_items.moveFirst(); !m_items.eof(); m_items.moveNext())
        if (m_items.value(QStringLiteral("Bez")).toString().compare(t, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(m_items.value(QStringLiteral("bez_id")).toInt());
    return missingBezId();
}

QWidget* GridColumnModel::findOptionControl(int16_t selectionId, int16_t controlId, int16_t subControlId,
                                            int16_t hostSubControl, QString& name) const {
    const Cls_Definitions defs;
    name = defs.ControlName(controlId, subControlId, selectionId);
    if (name.isEmpty()) return nullptr;
    const QString panel = defs.UctrControlName(controlId, hostSubControl, selectionId);
    QWidget* host = controlHost ? controlHost(controlId, hostSubControl, selectionId) : nullptr;
    if (host == nullptr) return nullptr;
    if (!panel.isEmpty()) host = findChildNoCase(host, panel);
    return findChildNoCase(host, name);
}

QString GridColumnModel::GetExpressionFromControl(int16_t selectionId, int16_t controlId,
                                                  int16_t subControlId, int16_t& bezId,
                                                  QVariant* checkValue) {
    QString name;
    QWidget* control = findOptionControl(selectionId, controlId, subControlId, 0, name);
    if (name.isEmpty()) {
        if (checkValue != nullptr) *checkValue = -1;
        return GetBez(bezId);
    }
    const QString kind = name.left(2).toUpper();
    QString result;
    if (kind == QLatin1String("CO") || kind == QLatin1String("CB")) {
        if (auto* combo = qobject_cast<QComboBox*>(control)) result = combo->currentText();
    } else if (kind == QLatin1String("TF")) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) result = edit->text();
    } else if (kind == QLatin1String("CH")) {
        auto* box = qobject_cast<QCheckBox*>(control);
        const bool ticked = box != nullptr && box->isChecked() && box->isEnabled();
        if (ticked) result = box->text();
        if (checkValue != nullptr) *checkValue = ticked ? 1 : -1;
    }
    bezId = GetBezId(result);
    return result;
}

void GridColumnModel::LetExpressionToControl(int16_t selectionId, int16_t controlId, int16_t subControlId,
                                             QString& t, int16_t bezId) {
    if (bezId != -1) t = GetBez(bezId);
    QString name;
    QWidget* control = findOptionControl(selectionId, controlId, subControlId, subControlId, name);
    const QString kind = name.left(2).toUpper();
    if (kind == QLatin1String("CO") || kind == QLatin1String("CB")) {
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const int index = combo->findText(t, Qt::MatchFixedString);
            if (index >= 0)
                combo->setCurrentIndex(index);
            else if (combo->isEditable())
                combo->setEditText(t);
        }
    } else if (kind == QLatin1String("TF")) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(t);
    } else if (kind == QLatin1String("CH")) {
        if (auto* box = qobject_cast<QCheckBox*>(control)) box->setText(t);
    }
}
