// The panel: a raised surface that holds other controls.
#pragma once

#include "Controls.h"

#include <memory>

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    ~TPanel() override;

protected:
    // Shown over the control that has the focus, the panel takes it to the first control on it
    // in reading order; put away, it gives it back.
    void VisibleChanged() override;

private:
    void MoveFocus();
    struct TReturnFocus;
    // The control that had the focus before the panel took it.
    std::unique_ptr<TReturnFocus> FReturnFocus;
};
