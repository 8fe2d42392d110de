#include "RunBreaks.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace RunBreaks {

namespace {

// Hangul syllables and jamo: the layout breaks Korean at spaces, as it breaks words, while the
// boundary finder's plain rules would break between any two syllables.
bool brokenLikeLetters(char16_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

} // namespace

std::vector<qsizetype> places(QStringView text) {
    std::vector<qsizetype> added;
    const qsizetype length = text.size();
    if (length <= LongestRun) return added;

    // The text as the layout's line breaker sees it.
    QString seen = text.toString();
    for (QChar& c : seen)
        if (brokenLikeLetters(c.unicode())) c = QLatin1Char('a');
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, seen);
    std::optional<QTextBoundaryFinder> graphemes; // made for the first cut only

    qsizetype from = 0; // where the run being looked at starts
    // The run from `from` to `to` has no break opportunity inside.
    const auto cut = [&](qsizetype to) {
        while (to - from > LongestRun) {
            if (!graphemes) graphemes.emplace(QTextBoundaryFinder::Grapheme, text);
            qsizetype at = from + LongestRun;
            // Back to the start of the character it would cut, but never further than the run
            // start: a cluster of a thousand combining marks is cut where it is, yet not inside a
            // surrogate pair.
            qsizetype back = at;
            for (graphemes->setPosition(back); back > from && !graphemes->isAtBoundary();)
                graphemes->setPosition(--back);
            if (back > from)
                at = back;
            else if (text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
                --at;
            added.push_back(at);
            from = at;
        }
    };
    qsizetype object = text.indexOf(QChar::ObjectReplacementCharacter);
    for (qsizetype next = lines.toNextBoundary(); next >= 0; next = lines.toNextBoundary()) {
        // A picture is laid out as an object of its own: a line may break before and after it.
        while (object >= 0 && object < next) {
            cut(object);
            from = object + 1;
            object = text.indexOf(QChar::ObjectReplacementCharacter, from);
        }
        cut(next);
        from = std::max(from, next);
    }
    return added;
}

} // namespace RunBreaks
