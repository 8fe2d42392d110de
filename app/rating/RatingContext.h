#pragma once
// What a rating pass needs of the rest of the program: the user filter, the destination id,
// the product-group sets, the open window of a line (its selection mode and calculation
// mode), the number separators and the message box. The program reaches them through the
// controller (ControlerRatingContext); tests give their own.

#include "core/model/NumberFormat.h"

#include <QString>

#include <cstdint>
#include <functional>

class Cls_Controler;
class Cls_UserDataFilter;
class RecordSet;
class SelectionWindow;
class QWidget;

class RatingContext {
public:
    virtual ~RatingContext() = default;
    virtual Cls_UserDataFilter& userData() = 0;
    /// The settings' destination id (the trace window shows from the debug limit on).
    virtual int16_t wertDestId() = 0;
    /// The product-group set of a device type, shared with every other reader; nullptr when none.
    virtual RecordSet* groupSet(int16_t deviceType) = 0;
    /// Selection mode of the line's open window (standard 0, profi 1); 0 without a window.
    virtual int16_t auswahlId(int16_t deviceType) = 0;
    /// Calculation mode of the line's open window (capacity given 0, flow given 1).
    virtual int16_t calcMode(int16_t deviceType) = 0;
    /// The line's open window, disabled while a long pass yields; nullptr when none.
    virtual QWidget* lineWindow(int16_t deviceType) = 0;
    virtual frimo::Separators separators() = 0;
    virtual QString loadString(int16_t id) = 0;
    virtual void showMessage(const QString& text, int32_t style) = 0;
};

/// The program's context: everything through the controller; the open windows through `view`.
class ControlerRatingContext : public RatingContext {
public:
    ControlerRatingContext(Cls_Controler& controler, std::function<SelectionWindow*(int16_t)> view);
    Cls_UserDataFilter& userData() override;
    int16_t wertDestId() override;
    RecordSet* groupSet(int16_t deviceType) override;
    int16_t auswahlId(int16_t deviceType) override;
    int16_t calcMode(int16_t deviceType) override;
    QWidget* lineWindow(int16_t deviceType) override;
    frimo::Separators separators() override;
    QString loadString(int16_t id) override;
    void showMessage(const QString& text, int32_t style) override;

private:
    Cls_Controler& m_controler;
    std::function<SelectionWindow*(int16_t)> m_view;
};
