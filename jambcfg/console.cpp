/*
 * Asks on one stream and reads whole lines from the other; AskChoice builds on Ask.
 */
#include "jambcfg/console.h"

#include "common/text.h"
#include "jambcfg/config_lines.h"

namespace jambcfg {

std::optional<std::string> TConsole::Ask(std::string_view prompt) {
  out_ << prompt << std::flush;
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  return std::string(StripLine(line));
}

char TConsole::AskChoice(std::string_view prompt) {
  const std::optional<std::string> answer = Ask(prompt);
  // Kept apart from an empty answer, so a menu can stop when input runs out.
  if (!answer) return kEscChoice;
  if (answer->empty()) return kBlankChoice;
  return common::UpperAscii(answer->substr(0, 1)).front();
}

}  // namespace jambcfg
