/*
 * Builds the objects a visit needs and hands them to RunMidway, whose result becomes the exit
 * status. The clock, factory, kit and random generator are declared before the session that is
 * built from them, so they are destroyed after it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "common/random.h"
#include "doorkit/backends.h"
#include "doorkit/hangup.h"
#include "midway/shell/shell.h"

int main(int argc, char** argv) {
  doorkit::InstallHangupHandlers();
  doorkit::SystemClock clock;
  doorkit::SystemConnectionFactory factory;
  doorkit::Kit kit(clock, factory);
  kit.ProgramFile = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "midway";
  // XOR mixes the kit's millisecond clock with the file clock's tick count into one 64-bit seed.
  common::Random random(static_cast<uint64_t>(clock.NowMs()) ^
                        static_cast<uint64_t>(std::filesystem::file_time_type::clock::now()
                                                  .time_since_epoch()
                                                  .count()));
  midway::TSession session(kit, random, std::filesystem::current_path());
  return midway::RunMidway(session, std::vector<std::string>(argv + 1, argv + argc));
}
