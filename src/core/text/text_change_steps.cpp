/*
 * Compares two texts and describes the difference in at most two steps, a removal and then an
 * insertion. Equal texts and plain additions at the end are settled from the common prefix alone.
 * For the rest it weighs a cut at the front with new text at the end against one replaced stretch,
 * and takes the reading that moves fewer characters. Positions count UTF-16 units.
 */
#include "core/text/text_change_steps.h"

#include <algorithm>

namespace velkor {
namespace {

std::size_t CommonPrefix(std::u16string_view a, std::u16string_view b) {
    const auto limit = std::min(a.size(), b.size());
    return static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + static_cast<long>(limit), b.begin()).first -
        a.begin());
}

std::size_t CommonSuffix(std::u16string_view a, std::u16string_view b) {
    const auto limit = std::min(a.size(), b.size());
    return static_cast<std::size_t>(
        std::mismatch(a.rbegin(), a.rbegin() + static_cast<long>(limit), b.rbegin()).first -
        a.rbegin());
}

// The longest end of before that after begins with: what a cut at the front kept. A
// Knuth-Morris-Pratt pass of after over before, linear in both.
std::size_t KeptAfterFrontCut(std::u16string_view before, std::u16string_view after) {
    if (after.empty()) {
        return 0;
    }
    // border[i] is the length of the longest proper start of after that also ends at i; for "abab"
    // it is 0, 0, 1, 2. A mismatch falls back through it instead of rereading before.
    std::vector<std::size_t> border(after.size(), 0);
    for (std::size_t i = 1, k = 0; i < after.size(); ++i) {
        while (k > 0 && after[i] != after[k]) {
            k = border[k - 1];
        }
        if (after[i] == after[k]) {
            ++k;
        }
        border[i] = k;
    }
    std::size_t matched = 0;
    for (char16_t c : before) {
        // After a full match with more of before to come, matched must fall back first, or
        // after[matched] would read past the end.
        if (matched == after.size()) {
            matched = border[matched - 1];
        }
        while (matched > 0 && c != after[matched]) {
            matched = border[matched - 1];
        }
        if (c == after[matched]) {
            ++matched;
        }
    }
    return matched;
}

} // namespace

std::vector<TextChangeStep> TextChangeSteps(std::u16string_view before, std::u16string_view after) {
    using Kind = TextChangeStep::Kind;
    std::vector<TextChangeStep> steps;
    const std::size_t prefix = CommonPrefix(before, after);
    if (prefix == before.size() && prefix == after.size()) {
        return steps;
    }
    if (prefix == before.size()) { // the usual case: lines added at the end
        steps.push_back({Kind::Insert, prefix, std::u16string(after.substr(prefix))});
        return steps;
    }

    // Either the front went and something came at the end, or one stretch was replaced;
    // whichever tells less.
    const std::size_t kept = KeptAfterFrontCut(before, after);
    // With the prefix left in, "aaa" to "aa" would give prefix 2 and suffix 2, and the unsigned
    // sizes below would wrap.
    const std::size_t suffix =
        CommonSuffix(before.substr(prefix), after.substr(prefix)); // never overlaps the prefix
    // From "abcd" to "cdef" kept is 2, so the cut costs 2 + 2 against 4 + 4 for replacing; the
    // steps are Remove "ab" at 0 and Insert "ef" at 2. A tie goes to the replacement.
    const std::size_t cutCost = (before.size() - kept) + (after.size() - kept);
    const std::size_t replaceCost =
        (before.size() - prefix - suffix) + (after.size() - prefix - suffix);
    if (kept > 0 && cutCost < replaceCost) {
        steps.push_back({Kind::Remove, 0, std::u16string(before.substr(0, before.size() - kept))});
        if (after.size() > kept) {
            steps.push_back({Kind::Insert, kept, std::u16string(after.substr(kept))});
        }
        return steps;
    }
    if (before.size() > prefix + suffix) {
        steps.push_back({Kind::Remove, prefix,
                         std::u16string(before.substr(prefix, before.size() - prefix - suffix))});
    }
    if (after.size() > prefix + suffix) {
        steps.push_back({Kind::Insert, prefix,
                         std::u16string(after.substr(prefix, after.size() - prefix - suffix))});
    }
    return steps;
}

} // namespace velkor
