#pragma once
// Whether a window shows its captions in full: the test of every language's texts against the
// room the window's layout gives them.

#include <QStringList>

class QWidget;

/// Texts of `root`'s visible labels, buttons and fields that their widgets cut, with the
/// widget's name.
QStringList cutCaptions(QWidget* root);
