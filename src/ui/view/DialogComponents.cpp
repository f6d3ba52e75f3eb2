#include "ui/view/DialogComponents.h"

namespace Tezmo {

void RegisterDialogComponents() {}

}  // namespace Tezmo
