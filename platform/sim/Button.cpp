/*
 * A click runs the handler only when the button is enabled and has a handler.
 */
#include "platform/sim/Button.h"

namespace platform::sim {

bool Button::Click() {
  if (!Enabled() || !onClick_) return false;
  onClick_();
  return true;
}

}  // namespace platform::sim
