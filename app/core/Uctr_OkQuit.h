#pragma once
// The OK/cancel pair of the re-rating window: two buttons that call okClick and quitClick of
// the selection window they sit on.

#include <QWidget>

class QPushButton;

class Uctr_OkQuit : public QWidget {
    Q_OBJECT
public:
    /// Size of the pair in twips.
    static constexpr int kWidth = 2895;
    static constexpr int kHeight = 600;

    /// Registers the class identifier "Frimo.Uctr_okQuit".
    static void registerClass();

    explicit Uctr_OkQuit(QWidget* parent = nullptr);

    /// The captions of the confirm and the cancel button.
    void init(const QString& okCaption, const QString& quitCaption);
    /// Left edge (twips) that centres the pair under a panel `panelWidth` twips wide: half the
    /// difference, halves rounded to the even number.
    static int centredLeft(int panelWidth);

    QPushButton* Command1() const { return m_ok; }
    QPushButton* Command2() const { return m_quit; }

private:
    QPushButton* m_ok;
    QPushButton* m_quit;
};
