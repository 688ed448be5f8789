// SPDX-License-Identifier: MIT

#include "wrapped_label.h"

#include <algorithm>

namespace orrimo_launcher::app {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

WrappedLabel::Inputs WrappedLabel::inputs() const {
    return {text(),         font(),      contentsMargins(), margin(),  indent(),
            minimumWidth(), alignment(), textFormat(),      wordWrap()};
}

int WrappedLabel::heightForWidth(int width) const {
    // Nothing tells the label when a setter has run. Each call compares all the inputs instead,
    // and a difference empties the memory before the lookup below could return a height measured
    // with the old ones.
    if (Inputs now = inputs(); !(now == measured)) {
        measured = std::move(now);
        heights.clear();
    }
    const auto known = std::find_if(heights.begin(), heights.end(),
                                    [width](const auto& known) { return known.first == width; });
    if (known != heights.end())
        return known->second;
    const int height = QLabel::heightForWidth(width);
    // The oldest measurement goes first, and a hit does not move its entry back: with 8 widths
    // held, a ninth drops the front one.
    if (heights.size() == KEPT_WIDTHS)
        heights.erase(heights.begin());
    heights.emplace_back(width, height);
    return height;
}

} // namespace orrimo_launcher::app
