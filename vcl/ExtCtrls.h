// The panel: a raised surface that holds other controls.
#pragma once

#include "Controls.h"

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
};
