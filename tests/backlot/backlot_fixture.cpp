/*
 * Moves test data between memory and the door's directory. Records are encoded one after another
 * and replace the whole file, so a player's place in the vector is the slot he is read back from.
 * The test fixture attaches the caller first and then loads Pat, so a test body starts with him on
 * file.
 */
#include "tests/backlot/backlot_fixture.h"

#include <fstream>

namespace backlot {

std::vector<TBacklotPlayer> BacklotBench::StoredPlayers() {
  return ReadBacklotPlayers(dir.path(), clock);
}

void BacklotBench::WriteRecords(const std::vector<TBacklotPlayer>& players) {
  std::string bytes;
  for (const TBacklotPlayer& p : players) {
    const PlayerBytes b = EncodePlayer(p);
    bytes.append(b.begin(), b.end());
  }
  testfiles::WriteFile(PlayerFilePath(dir.path()), bytes);
}

void BacklotBench::WriteMidwayRecords(const std::vector<common::TMidwayPlayer>& players) {
  std::string bytes;
  for (const common::TMidwayPlayer& p : players) {
    const common::MidwayPlayerBytes b = common::EncodeMidwayPlayer(p);
    bytes.append(b.begin(), b.end());
  }
  testfiles::WriteFile(dir.path() / common::kMidwayPlayerFile, bytes);
}

void BacklotBench::WriteConfig(const std::string& text) {
  testfiles::WriteFile(dir.path() / "jamb2.cfg", text);
}

std::string BacklotBench::WriteDoor32(int emulation, int commType, const std::string& name) {
  std::ofstream(dir.path() / "DOOR32.SYS", std::ios::binary)
      << commType << "\r\n7\r\n38400\r\nBBS\r\n1\r\n"
      << name << "\r\n"
      << name << "\r\n100\r\n60\r\n"
      << emulation << "\r\n1\r\n";
  return "-D" + (dir.path() / "DOOR32.SYS").string();
}

std::vector<TWait> BacklotBench::FrameWaits() const {
  std::vector<TWait> frames;
  for (const TWait& w : Waits()) {
    if (!frames.empty() && frames.back().OutputSize == w.OutputSize) {
      // A frame lasts from its first wait's start to this wait's end. Waits of 20 ms at 100 and 10
      // ms at 120 with equal OutputSize make one frame of 120 + 10 - 100 = 30 ms.
      frames.back().Ms = w.AtMs + w.Ms - frames.back().AtMs;
    } else {
      frames.push_back(w);
    }
  }
  return frames;
}

BacklotTest::BacklotTest() : BacklotBench(kSeed) {
  AttachCaller();
  LoadBacklotPlayer(session, "Pat");
  session.MusicOn = true;
}

}  // namespace backlot
