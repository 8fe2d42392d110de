#pragma once
// The picker family: one button per series (or fin class), each a pair of picture boxes at
// slotValues 2k (active picture) and 2k + 1 (passive picture), a preview picture, and the rules the
// pickers share: at least one button stays on (with the partner picker, where there is one),
// one series only in the profi selection, the active codes into the filter and the option
// panels, the mirror onto the cooler-type page and the start from a caller's series keys.
// Each picker is this class with its own table and a few hooks.

#include "core/OptionPanel.h"

#include <QMap>
#include <QRect>
#include <QVector>
#include <QWidget>

class PictureBox;

/// One button of a picker.
struct SeriesButton {
    QString code;          ///< code of the code table (filter, look-ups)
    QString caption;       ///< text on the button
    QString activeName;    ///< control name of the active picture
    QString passiveName;   ///< control name of the passive picture
    QPoint activeAt;       ///< twips
    QPoint passiveAt;      ///< twips
    QString preview;       ///< preview picture (start, refresh, click)
    int16_t tile = -1;     ///< cooler-type tile of the series
    int16_t tooltipId = 0; ///< text id in front of the tooltip suffix; 0: the suffix alone
    QString tooltipSuffix;
};

class SeriesPicker : public QWidget, public ButtonPicker {
    Q_OBJECT
public:
    static constexpr int kButtonWidthTwips = 1140;
    static constexpr int kButtonHeightTwips = 375;

    // ButtonPicker ---------------------------------------------------------------------------
    int16_t NPicture() const override { return int16_t(m_boxes.size() - 1); }
    bool PicVisible(int16_t index) const override;
    bool ButtonAktiv(int16_t allowance) const override;
    bool Buttonkontrolle() const override;
    Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& filter) override;
    void GetStringOfActiveButton(QStringList& codes, int16_t& last) const override;
    void IsButtonActiv(QStringList& codes, int16_t& next) const override;
    void SetControlItems() override;
    void SetAllActiveButtonsVisibleFalse() override;
    QString SetPicVisible(const QString& code) override;
    void SetPicColorBlue(const QString& code) override;
    QStringList activeCodes() const override;
    int16_t getSelectedButtonIndex(const QString& code) const override;
    void setButtonActive(int16_t index, int16_t visible) override;
    void showActivesBild(int16_t index) override;
    void SetToolTips(int16_t language) override;
    void UnloadPicture() override;
    void loadPictGes(int16_t tile) override;
    void UnloadPictGes() override { refreshActivesBild(); }
    void AdjustButtonsTo744(bool enabled) override;
    bool IsButtonNotVqActiv() const override;
    bool IsButtonQXActiv() const override { return isActive(0); }

    /// Button k's active / passive picture (tests and the window's twips tables).
    PictureBox* box(int index) const { return m_boxes.value(index); }
    PictureBox* preview() const { return m_preview; }
    /// Path of the picture the preview shows; empty when it shows none.
    QString previewPath() const { return m_previewPath; }
    bool isActive(int button) const;
    /// The code table: button k's code at slot 2k, empty at the odd slotValues.
    QString codeAt(int16_t slot) const;
    int16_t offeredIndex(const QString& code) const override;
    int buttonCount() const { return int(m_buttons.size()); }
    /// The cooler-type page shows `tile` as chosen (flag 1) or not (flag 0).
    void setPictureActive(int16_t tile, int flag);
    void MsgWarnung1();

    /// The start from a caller's series keys, for every picker of the window together: each
    /// known code switches its button on as a click does. Codes no button knows are left
    /// alone (they used to switch the first button on) and come back to the caller; when no
    /// series is on afterwards, the first button of the first picker is switched on, so the
    /// search never runs without a series.
    struct CallerSeries {
        QString pickerName;
        QStringList codes;
    };
    static QStringList applyCallerStart(SelectionWindow& window, const QVector<CallerSeries>& series);

protected:
    SeriesPicker(QWidget* parent, const QString& name, const QVector<SeriesButton>& buttons, QSize sizeTwips,
                 QRect previewTwips);

    SelectionWindow* hostWindow() const { return host; }
    bool profi() const;
    QString text(int16_t id) const;
    /// Makes button k active or passive (both pictures together).
    void setActive(int button, bool on);
    void hideButton(int button);
    void loadPreview(const QString& windowsPath);
    void refreshActivesBild();
    ButtonPicker* partner() const;
    /// Window trim re-applied after each hand-over of the codes (air-cooler pickers).
    void applyWindowTrim();

    // Hooks --------------------------------------------------------------------------------------
    /// The click on a passive (on) or active (off) picture.
    virtual void switchOn(int button);
    virtual void switchOff(int button);
    /// The partner picker's control name; empty for pickers without one.
    virtual QString partnerName() const { return {}; }
    /// True for the picker whose codes lead the joint code list (and for single pickers).
    virtual bool leadsCodeList() const { return true; }
    /// The Zyr picker loads the clicked button's preview before it checks the rule.
    virtual bool previewBeforeRule() const { return false; }
    /// The code of an active button as the filter receives it.
    virtual QString filterCode(int button, const Cls_UserDataFilter& filter) const;
    /// Stores the slot list in the picker's filter member.
    virtual void writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const = 0;
    /// The code of an active button in the lists of GetStringOfActiveButton.
    virtual QString listCode(int button) const { return m_buttons[button].code; }
    /// Buttons and codes in series-type order, for IsButtonActiv.
    virtual QVector<QPair<int, QString>> typeOrder() const;
    /// Codes from outside in the plain form (R744 and ammonia forms); may restrict the picker.
    virtual QString plainCode(const QString& code) { return code; }
    /// The code SetPicColorBlue looks for.
    virtual QString passiveCode(const QString& code) const { return code; }
    /// The condenser picker reports programmatic changes to the cooler-type page as well.
    virtual bool mirrorsProgrammaticChanges() const { return false; }
    /// Buttons that showActivesBild may switch on.
    virtual bool startsByCaller(int button) const { return button >= 0 && button < buttonCount(); }
    /// Buttons the R744 restriction switches off and locks.
    virtual bool restrictedUnderR744(int button) const {
        (void)button;
        return false;
    }
    /// After the restriction: the Perlane picker switches QX on as a click does.
    virtual void afterR744Restriction() {}
    /// SetControlItems with no active code: the condenser picker hands nothing over.
    virtual bool handsOverWithoutCodes() const { return true; }
    /// Buttons that SetAllActiveButtonsVisibleFalse hides instead of showing them passive.
    virtual bool keepsHiddenWhenAllOff(int button) const {
        (void)button;
        return false;
    }

    QVector<SeriesButton> m_buttons;
    /// Preview picture by cooler-type tile (loadPictGes); tiles without one leave the preview.
    QMap<int16_t, QString> m_tilePreviews;
    QVector<PictureBox*> m_boxes;
    PictureBox* m_preview = nullptr;
    QString m_previewPath;
    /// Buttons hidden when the R744 restriction showed them; hidden again when it ends.
    QVector<int> m_hiddenBefore744;
};
