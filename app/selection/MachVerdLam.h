#pragma once
// Fin-spacing picker of the air-cooler windows: classes A, B, K and L; at least one class
// stays on. The tooltips give each class's fin spacing in the current unit system.

#include "selection/SeriesPicker.h"

class MachVerdLam : public SeriesPicker {
    Q_OBJECT
public:
    explicit MachVerdLam(QWidget* parent);

    /// True when at most one class is active.
    bool WaechterKeinButton() const { return Buttonkontrolle(); }
    void SetToolTips(int16_t language) override;
    void SpracheUmsetzen(int16_t language) override;
    /// "A','B','K','L" switches every class on; another code exactly its class.
    QString SetPicVisible(const QString& code) override;
    /// The active classes from position 0 (A, B, K, L); the list stays as it is without one.
    void IsButtonActiv(QStringList& codes, int16_t& next) const override;
    void SetControlItems() override {}
    /// Path of the background picture shown; empty for the built-in one.
    QString backgroundPath() const { return m_backgroundPath; }

protected:
    void switchOn(int button) override;
    void switchOff(int button) override;
    void writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const override;
    /// The picture fills the picker at the size the window gives it.
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureBox* m_background = nullptr;
    QString m_backgroundPath;
};
