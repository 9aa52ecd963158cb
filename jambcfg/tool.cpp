/*
 * Takes the program from its arguments to its exit code: it answers a help request, settles the
 * door directory, loads all three seasons and only then hands them to the main menu. A bad
 * directory or an unreadable file ends the run with 1 before any menu appears.
 */
#include "jambcfg/tool.h"

#include <filesystem>
#include <system_error>

#include "jambcfg/console.h"
#include "jambcfg/main_menu.h"
#include "jambcfg/season.h"

namespace jambcfg {
namespace {

namespace fs = std::filesystem;

void WriteUsage(std::ostream& out) {
  out << "JAMBCFG " << kVersion << " - Jamboree trilogy configuration menu\n"
      << " Usage:  jambcfg [door-directory]\n"
      << "Run it from the directory holding jamb.cfg / jamb2.cfg / jamb3.cfg,\n"
      << "or name that directory as the only argument.  Everything else is a menu.\n";
}

std::string FullPath(const std::string& doorDir) {
  std::error_code ec;
  fs::path full = fs::canonical(doorDir, ec);
  // canonical fails when the path cannot be resolved; the absolute form then still gives the menu
  // a full path.
  if (ec) full = fs::absolute(doorDir, ec);
  return full.string();
}

}  // namespace

int RunJambcfg(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               const TFileOps& ops) {
  std::string doorDir = ".";
  if (!args.empty()) {
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "/?" || first == "-?") {
      WriteUsage(out);
      return 0;
    }
    std::error_code ec;
    // With the error code the check does not throw; a missing path and a plain file both end up
    // here.
    if (!fs::is_directory(first, ec)) {
      out << "Directory not found: " << first << '\n';
      return 1;
    }
    doorDir = first;
  }

  TSeasons seasons;
  for (size_t n = 0; n < seasons.size(); ++n) {
    // Editing a file that could not be read would replace it with only the tool's lines.
    if (const std::error_code ec =
            LoadSeason(seasons[n], doorDir, kSeasonNames[n].Title, kSeasonNames[n].FileName)) {
      // LoadSeason sets FilePath before it reads, so the message can name the file. A file that
      // does not exist is no error and gets header lines instead.
      out << "Cannot read " << seasons[n].FilePath.string() << ": " << ec.message() << '\n';
      return 1;
    }
  }

  TConsole console(in, out);
  const bool saved = RunMainMenu(seasons, FullPath(doorDir), ops, console);
  out << std::flush;
  return saved ? 0 : 1;  // a script can tell that its changes did not reach the disk
}

}  // namespace jambcfg
