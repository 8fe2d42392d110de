#pragma once
// Compatibility rules between the fan choice and the defrost accessory VUSK-EN of the air
// coolers, and the numbers that say in which form VUSK-EN goes with a fan. The class keeps no
// state: create one where a rule is needed.

#include <cstdint>

class Cls_Controler;
class QString;
class QWidget;

class Cls_BusinessRules {
public:
    /// Designation ids the rules know.
    static constexpr int16_t kBezIdV583 = 40;       // fan variant that excludes VUSK-EN
    static constexpr int16_t kBezIdVuskenFan = 100; // fan with which VUSK-EN comes as V462
    static constexpr int16_t kBezIdVusken = 390;    // VUSK-EN, plain form
    static constexpr int16_t kBezIdVuskenV462 = 400;
    static constexpr int16_t kMsgV583Vusken = 2045;

    /// The panel or dialog that runs the fan/VUSK-EN rule.
    class G3Object {
    public:
        virtual ~G3Object() = default;
        /// Device type of its selection window.
        virtual int16_t ViewActiveId() const = 0;
        virtual Cls_Controler* AppControler() const = 0;
        /// List index of the fan list's last choice whose designation id was not V5.83.
        virtual int16_t getLastNotV583ListIndex() const = 0;
        /// Shows the text of the id in the controller's message box.
        virtual void showG3Message(int16_t msgId) = 0;
    };

    /// Fan variant V5.83 and VUSK-EN exclude each other. The kind of the acting control comes
    /// from the first two letters of its object name: "CO" the fan list (a QComboBox), "CH" the
    /// VUSK-EN box (a check box); the corresponding control is the other one.
    void modifyG3Object(G3Object& g3, QWidget* acting, QWidget* corresponding) const;
    /// The corresponding check box takes the acting check box's state.
    void modifyG5Object(QWidget* acting, QWidget* corresponding) const;
    int16_t useVuskenV462() const { return kBezIdVuskenFan; }
    int16_t getVuenV462BezID() const { return kBezIdVuskenV462; }

private:
    static bool isG3Allowed(const QString& kind, const QWidget* corresponding, int16_t bezId);
};
