#include "island/shell/shell.h"

#include "doorkit/session_end.h"

namespace island {

int RunIsland(TSession& s, const std::vector<std::string>& args) {
  doorkit::Kit& kit = s.kit;
  kit.ProgramName = kProgramName;
  try {
    kit.KitStartup(args);
    kit.KitShutdown();
    return 0;
  } catch (const doorkit::SessionEnd& end) {
    kit.KitShutdown();
    return end.ExitCode;
  }
}

}  // namespace island
