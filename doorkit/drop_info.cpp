/*
 * Fills each derived name from its preferred source, else from the other.
 */
#include "doorkit/drop_info.h"

namespace doorkit {

void DeriveNames(TDoorDropInfo& info) {
  info.UserName = info.Handle.empty() ? info.RealName : info.Handle;
  info.FullName = info.RealName.empty() ? info.Handle : info.RealName;
}

}  // namespace doorkit
