#pragma once
// The cooler-type page: the types of the window's line as picture tiles (13 slotValues, 0 to 12),
// each with an inactive and an active picture and label. A click on a tile switches its
// series in the window's picker; the pickers mirror their own clicks back onto the page.

#include "core/OptionPanel.h"

#include <QRect>
#include <QVector>
#include <QWidget>

class PictureBox;

class DlgZu_Kuehlertypen : public QWidget, public CoolerTypePage {
    Q_OBJECT
public:
    static constexpr int kTiles = 13;

    explicit DlgZu_Kuehlertypen(QWidget* parent);

    void SetInitialValues() override;
    void setButtonActive(int16_t tile) override;
    void setPictureActive(int16_t tile) override;
    void setPicturePassiv(int16_t tile) override;
    void SetAllActiveButtonsVisibleFalse() override;
    QString SetPicVisible(const QString& code) override;
    void AdjustButtonsTo744(bool enabled) override;
    bool isPictureActive(int16_t tile) const override;

    /// The four elements of a tile: 0 inactive picture, 1 active picture, 2 inactive label,
    /// 3 active label.
    PictureBox* element(int tile, int which) const;
    /// True while the tile is offered and shows (either form).
    bool isTileShown(int tile) const;
    /// The user's clicks on a tile's inactive and active forms.
    void activationClick(int tile);
    void deactivationClick(int tile);
    /// The brochure link: opens the brochure of the lower box's line with the desktop's program;
    /// a missing viewer is said through the host's controller, and so is a brochure that is not
    /// part of the installation (the link is off then).
    void openBrochure();
    static QString brochurePath();
    /// The link is on while the installation holds the brochure; off, with a tooltip saying
    /// so, while it does not. The page asks again whenever it shows.
    void updateBrochureLink();
    /// The text id of "This document is not part of this installation:".
    static constexpr int16_t I_MsgNichtInstalliert = 3725;

protected:
    void showEvent(QShowEvent* event) override;
    /// The background and the lower box fill the page at any size.
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Tile {
        PictureBox* image1 = nullptr; // inactive picture
        PictureBox* image2 = nullptr; // active picture
        PictureBox* labelInactive = nullptr;
        PictureBox* labelActive = nullptr;
        bool hidden = false;
    };
    bool lineWindow() const; // condenser or dry cooler
    ButtonPicker* firstPicker(int tile) const;
    ButtonPicker* zyrPicker() const;
    void hideTile(int tile);
    void setTileEnabled(int tile, bool enabled);
    void placeTile(int tile, int left, int top);

    QVector<Tile> m_tiles;
    QWidget* m_lowerBox = nullptr;
    PictureBox* m_background = nullptr;
    PictureBox* m_link = nullptr;
    QStringList m_lookupCodes;
    QStringList m_forwardCodes;
    QVector<int> m_hiddenBefore744;
};
