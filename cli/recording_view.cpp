#include "cli/recording_view.h"

#include "physics/rings.h"

namespace earth::cli {

int RecordingView::progressMax() const {
    return kLastRing;  // the window's bar runs from 0 to 640, one step a ring
}

}  // namespace earth::cli
