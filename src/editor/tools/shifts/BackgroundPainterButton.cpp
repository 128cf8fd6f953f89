#include "editor/tools/shifts/BackgroundPainterButton.h"

#include "editor/tools/selection/ArchitectSelector.h"
#include "map/background/BackgroundPainter.h"

namespace velmora {

void BackgroundPainterButton::OpenBackgroundPainterWindow() const {
    BackgroundPainter& painter = *BackgroundPainter::Instance();
    if (painter.IsBackgroundPainterOpen()) return painter.CloseBackgroundPainter();
    // With the locks, or a path that is being drawn would keep the clicks from the brush.
    ArchitectSelector::DeselectAllObjects(true);
    painter.OpenBackgroundPainter();
}

}  // namespace velmora
