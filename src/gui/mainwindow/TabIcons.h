// The small pictures on the tabs of the detail grids: the present moment, the sex of a
// person and the transit chart. Drawn by code, sharp at any screen scale.
#pragma once

#include <QIcon>

namespace orvelan {

class TabIcons {
public:
    static QIcon Present();
    // 0 female, 1 male, anything else unknown.
    static QIcon Sex(int sex);
    static QIcon Transit();
    // The natal tab while the combined or the composite chart stands in for person A.
    static QIcon Combined();
    static QIcon Composite();
};

}  // namespace orvelan
