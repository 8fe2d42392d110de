#pragma once
// Where a long run of text without a line-break opportunity gets one. Qt's layout takes time that
// grows faster than the square of such a run's length (one long word, words joined by no-break
// spaces), while it lays out text with break opportunities in linear time. So every run longer
// than LongestRun gets a zero-width space after each LongestRun characters. Such an added break is
// no text: it carries AddedProperty, the RTF writer leaves it out, and field, cell and selected
// texts do not show it; text() keeps it, one character per position.

#include <QStringView>
#include <QTextFormat>

#include <vector>

namespace RunBreaks {

/// Characters of a run without a break opportunity that the layout may get in one piece: a
/// piece of this length is laid out in about the time of as many characters of words.
constexpr int LongestRun = 1000;
/// The character of an added break.
constexpr char16_t Mark = 0x200B;
/// Format property of an added break (true).
constexpr int AddedProperty = QTextFormat::UserProperty + 4;

/// The positions in `text` (one paragraph, or a piece written into one) where a break goes in,
/// ascending: in each run the layout would not break, after each LongestRun characters, moved
/// back to the start of the character (grapheme) they would cut. An object replacement character
/// (a picture) is a break opportunity.
std::vector<qsizetype> places(QStringView text);

/// True for a character of an added break.
inline bool isAdded(const QTextFormat& format) {
    return format.boolProperty(AddedProperty);
}

} // namespace RunBreaks
