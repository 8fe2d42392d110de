#pragma once
// Compatibility rules between the fan choice and the defrost accessory VUSK-EN of the air
// coolers, and the numbers that say in which form VUSK-EN goes with a fan; the rules by which
// the condenser and dry-cooler accessories fit a unit (speed controllers and its fans,
// receivers and its refrigerant circuits). The class keeps no state: create one where a rule is
// needed.

#include <QString>

#include <cstdint>
#include <optional>

class Cls_Controler;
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

    // Condenser and dry-cooler accessories --------------------------------------------------------
    /// A supply as the fan table writes it ("400 V 3~ 50 Hz"): volts and phases.
    struct Versorgung {
        int volt = 0;
        int phasen = 0;
    };
    /// The fans of a unit as the accessory rules read them.
    struct Motoren {
        int anzahl = 0;
        Versorgung versorgung;
        /// Rated current of one fan (type plate), A.
        double strom = 0;
        /// Electronically commutated: the fan sets its speed itself from a 0-10 V signal.
        bool ec = false;
    };
    /// A speed controller of the general accessories: its supply and rated current (A).
    struct Drehzahlregler {
        Versorgung versorgung;
        double strom = 0;
    };
    /// Reads a supply text of the fan table: the volts before "V", the phases before "~". Without
    /// a phase mark the mains decide: up to 230 V single-phase, above three-phase. Nothing when
    /// the text names no voltage.
    static std::optional<Versorgung> versorgung(const QString& text);
    /// A controller of `volt` volts (the catalogue gives only the voltage): mains of up to 230 V
    /// are single-phase, above three-phase.
    static Versorgung reglerVersorgung(double volt);
    /// A speed controller fits the fans when it is fed as they are (voltage and phases) and
    /// carries all of them at their rated current. It never goes with EC fans, which set their
    /// speed themselves.
    static bool reglerPasst(const Drehzahlregler& regler, const Motoren& motoren);
    /// Receivers a condenser of `kreislaeufe` refrigerant circuits gets: one per circuit, since
    /// circuits never share a receiver (of one refrigerant or of two).
    static int sammlerAnzahl(int kreislaeufe);
    /// The operating mode with which the fan table marks an EC fan.
    static bool istEcBetrieb(const QString& betriebsart);

private:
    static bool isG3Allowed(const QString& kind, const QWidget* corresponding, int16_t bezId);
};
