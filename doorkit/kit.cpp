#include "doorkit/kit.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "doorkit/command_line.h"
#include "doorkit/diagnostic_log.h"
#include "doorkit/drop_file.h"
#include "doorkit/session_end.h"

namespace doorkit {
namespace {

constexpr int64_t kCheckIntervalMs = 1'000;
constexpr size_t kMaxQueuedKeys = 64;

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
}

}  // namespace

Kit::Kit(Clock& clock, ConnectionFactory& factory)
    : clock_(clock), factory_(factory), visitClock_(*this) {}

Kit::~Kit() {
  if (connection_) {
    try {
      SendUpdate();
      connection_->Flush();
    } catch (...) {
    }
  }
}

bool Kit::Remote() const { return connection_ && connection_->Remote(); }

void Kit::Attach(std::unique_ptr<Connection> connection) {
  connection_ = std::move(connection);
  decoder_ = KeyDecoder(false);
  closed_ = false;
  outputLost_ = false;
  startMs_ = clock_.NowMs();
  lastKeyMs_ = startMs_;
  lastCheckMs_ = startMs_;
  checked_ = false;
  encoder_.ForgetAll();
  shadowing_ = false;
}

void Kit::Log(std::string_view event) { LogLine(event, !stdioMode_); }

void Kit::LogLine(std::string_view event, bool toStandardError) {
  const std::string line =
      DiagnosticLine(clock_.LocalNow(), DropInfo.NodeNumber, DropInfo.UserName, event);
  if (!LogPath.empty()) AppendDiagnostic(LogPath, line);
  if (toStandardError) std::cerr << ProgramFile << ": " << line << '\n';
}

void Kit::StartupFailure(const std::string& message) {
  // The message reaches standard output below; the log file gets the line.
  LogLine("start-up failed: " + message, false);
  factory_.Console(message + "\r\n");
  clock_.SleepMs(kExitPauseMs);
  throw SessionEnd(1, "start-up failed");
}

void Kit::KitStartup(const std::vector<std::string>& args) {
  TCommandLine line = ParseCommandLine(args);
  stdioMode_ = line.Stdio;
  if (!line.Errors.empty()) {
    std::string text;
    for (const auto& e : line.Errors) {
      text += e + "\r\n";
      LogLine("command line: " + e, false);
    }
    factory_.Console(text);
    factory_.Console(UsageText(ProgramFile));
    throw SessionEnd(1, "bad command line");
  }
  if (line.Mode == StartMode::Usage) {
    if (Hooks.Usage) Hooks.Usage();
    factory_.Console(UsageText(ProgramFile));
    throw SessionEnd(0, "usage");
  }
  for (const auto& [letter, rest] : line.OtherOptions) {
    if (Hooks.Option) Hooks.Option(letter, rest);
  }
  DropInfo = TDoorDropInfo{};
  DropInfo.NodeNumber = line.Node;

  if (line.Mode == StartMode::DropFile) {
    if (!ReadDropFile(line.DropPath, DropInfo)) {
      StartupFailure("  Drop File Does Not Exist Or Is Not Supported: " + line.DropPath);
    }
    if (line.Node > 0) DropInfo.NodeNumber = line.Node;
    if (line.SocketGiven) {
      // The BBS names the socket on the command line and the caller in the drop file.
      DropInfo.CommType = 2;
      DropInfo.CommHandle = line.Socket;
    }
  } else if (line.Mode == StartMode::Socket) {
    DropInfo.CommType = 2;
    DropInfo.CommHandle = line.Socket;
  }

  std::unique_ptr<Connection> connection;
  if (line.Mode == StartMode::Local) {
    DropInfo.CommType = 0;
    connection = line.Stdio ? factory_.OpenStdio() : factory_.OpenConsole();
  } else if (line.Stdio) {
    // Under -X the caller is remote on standard input and output whatever the drop file says.
    if (DropInfo.CommType == 0) DropInfo.CommType = 3;
    connection = factory_.OpenStdio();
  } else if (DropInfo.CommType == 0) {
    connection = factory_.OpenConsole();
  } else {
    if (DropInfo.CommHandle < 0) {
      // Typical of a BBS that runs doors on standard input and output ("telnet, handle -1").
      StartupFailure("  Invalid comm number: " + std::to_string(DropInfo.CommHandle) +
                     "\r\n  A BBS that runs doors on standard input and output: add -X to the "
                     "door's command line.");
    }
    connection = factory_.OpenSocket(DropInfo.CommHandle);
    if (!connection) {
      StartupFailure("  Invalid comm number: " + std::to_string(DropInfo.CommHandle));
    }
  }
  if (!connection) StartupFailure("  No Carrier Detected");
  Attach(std::move(connection));
  if (Remote()) {
    // A caller already gone before the first byte.
    ReadResult r = connection_->Read(0);
    if (r.status == ReadStatus::Closed) {
      connection_.reset();
      StartupFailure("  No Carrier Detected");
    }
    if (r.status == ReadStatus::Byte) decoder_.Feed(r.byte, clock_.NowMs());
  }

  if (line.Mode == StartMode::Local || DropInfo.CommType == 0) {
    if (Hooks.LocalLogin && line.Mode == StartMode::Local) Hooks.LocalLogin();
    DeriveNames(DropInfo);
    UpdateStatusLine();
    KitClearScreen();
  } else {
    DeriveNames(DropInfo);
    UpdateStatusLine();
  }
  lastKeyMs_ = clock_.NowMs();
}

void Kit::UpdateStatusLine() {
  if (connection_) connection_->SetStatusLine(ProgramName, DropInfo.UserName);
}

void Kit::KitShutdown() {
  if (!connection_) return;
  // Leave the terminal in plain grey; a terminal without ANSI gets no escape sequence at all.
  if (DropInfo.NoAnsi == 0) {
    if (shadowing_) {
      SendUpdate();
      std::string out;
      diff_.SetAttr(7, out);
      Send(out);
    } else {
      Send(encoder_.SetAttr(7));
    }
  }
  Flush();
  connection_->Close();
  connection_.reset();
}

void Kit::Send(std::string_view bytes) {
  if (connection_ && !bytes.empty()) connection_->Write(bytes);
}

void Kit::SendUpdate(bool placeCursor) {
  if (!shadowing_ || !connection_) return;
  std::string out;
  diff_.Update(shadow_, out, placeCursor);
  Send(out);
}

void Kit::LeaveShadow() {
  SendUpdate();
  std::string out;
  diff_.SetAttr(shadow_.Attr(), out);
  Send(out);
  encoder_.Sync(diff_.Column(), diff_.Row(), true, shadow_.Attr());
  shadowing_ = false;
}

void Kit::Text(std::string_view bytes) {
  if (shadowing_) {
    const size_t taken = shadow_.Write(bytes);
    if (taken == bytes.size()) return;
    LeaveShadow();
    bytes.remove_prefix(taken);
  }
  Send(encoder_.Text(bytes));
}

// A caller who stopped reading must not hold the node: output waits no longer than the idle
// and time limits allow, and never more than kOutputStallMs. Output that cannot go counts
// as a lost carrier, which the next wait or check acts on.
void Kit::Flush() {
  if (!connection_ || outputLost_) return;
  SendUpdate();
  int64_t limit = kOutputStallMs;
  if (Remote()) {
    const int64_t now = clock_.NowMs();
    const int64_t idleLeft = lastKeyMs_ + kIdleLimitMs - now;
    const int64_t timeLeft = startMs_ + static_cast<int64_t>(DropInfo.SecondsAllowed) * 1000 - now;
    limit = std::clamp<int64_t>(std::min(idleLeft, timeLeft), 1, kOutputStallMs);
  }
  if (!connection_->FlushWithin(limit)) {
    // A line already known lost (the carrier was logged) did not stall: it is gone.
    if (!closed_) {
      Log("output stalled: the caller's line took nothing for " + std::to_string(limit) + " ms");
    }
    closed_ = true;
    outputLost_ = true;
  }
}

void Kit::KitClearScreen() {
  if (DropInfo.NoAnsi != 0) {
    Send(encoder_.Clear());
  } else {
    const uint8_t attr = CurrentAttr();
    if (!shadowing_) diff_.StartFrom(encoder_.AttrKnown(), encoder_.Attr());
    std::string out;
    diff_.Clear(attr, out);
    Send(out);
    shadow_.Clear(attr);
    shadow_.SetAttr(attr);
    shadowing_ = true;
  }
  if (connection_) connection_->ScreenCleared();
}

void Kit::KitGotoXY(int column, int row) {
  column = std::max(column, 1);
  row = std::max(row, 1);
  if (shadowing_) {
    if (shadow_.MoveTo(column, row)) return;
    LeaveShadow();
  }
  Send(encoder_.GotoXY(column, row));
}

void Kit::KitTextAttr(int colour) {
  KitSetAttr(static_cast<uint8_t>((CurrentAttr() & 0x70) | (colour & 0x0F)));
}

void Kit::KitSetAttr(uint8_t attr) {
  if (shadowing_) {
    shadow_.SetAttr(attr);
  } else {
    Send(encoder_.SetAttr(attr));
  }
}

void Kit::KitWrite(std::string_view text) {
  size_t start = 0;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    if (text[i] != '|' || i + 2 >= n || !IsHex(text[i + 1]) || !IsHex(text[i + 2])) continue;
    // A bar within the last two characters is written as it stands (checked above: i + 2 < n).
    Text(text.substr(start, i - start));
    KitSetAttr(static_cast<uint8_t>((HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])) & 0x7F));
    i += 2;
    start = i + 1;
  }
  if (start < n) Text(text.substr(start));
}

void Kit::KitWriteLn(std::string_view text) {
  KitWrite(text);
  Text("\r\n");
}

void Kit::KitWriteLiteral(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = '?';
  }
  Text(safe);
}

void Kit::KitWriteRaw(std::string_view bytes) {
  SendUpdate(false);
  Send(bytes);
  encoder_.ForgetCursor();
  diff_.ForgetCursor();
}

// The pause ends early when the caller is gone (hang-up, closed line): the next key wait then
// ends the visit, and whatever the game saves after the pause is still saved.
void Kit::KitDelay(int64_t ms) {
  Flush();
  PauseUntil(clock_.NowMs() + std::max<int64_t>(ms, 0));
}

bool Kit::PauseUntil(int64_t deadline) {
  if (connection_ && closed_) return false;
  const int64_t left = deadline - clock_.NowMs();
  if (left <= 0) return true;
  if (!connection_) {
    clock_.SleepMs(left);  // no caller to lose
    return true;
  }
  if (!connection_->Pause(left, clock_)) closed_ = true;
  return !closed_;
}

void Kit::VisitClock::SleepMs(int64_t ms) {
  // A wait for another node's lock: a caller who has gone ends the visit instead.
  if (!kit_.PauseUntil(kit_.clock_.NowMs() + std::max<int64_t>(ms, 0)) && kit_.connection_) {
    kit_.PeriodicChecks(true);
  }
}

void Kit::DefaultCarrierLost() { KitWrite("   Caller Dropped Carrier.  Returning To BBS..."); }

void Kit::DefaultIdleLimit() {
  KitClearScreen();
  KitWrite("  Idle Time Limit Exceeded.  Returning To BBS...");
}

void Kit::DefaultTimeExpired() {
  KitClearScreen();
  KitWrite("  Your Time Has Expired.  Returning To BBS...");
}

void Kit::EndWith(const std::function<void()>& hook, void (Kit::*fallback)(), int64_t pauseMs) {
  if (fallback == &Kit::DefaultCarrierLost) Log("carrier lost");
  if (fallback == &Kit::DefaultIdleLimit) Log("idle limit");
  if (fallback == &Kit::DefaultTimeExpired) Log("time limit");
  if (hook) {
    hook();
  } else {
    (this->*fallback)();
    Flush();
    clock_.SleepMs(pauseMs);
  }
  if (connection_) {
    Flush();
    connection_->Close();
  }
  throw SessionEnd(0, "visit ended by the kit");
}

void Kit::PeriodicChecks(bool force) {
  if (!connection_) throw SessionEnd(1, "no connection to read from");
  if (!Remote()) {
    if (closed_ && !decoder_.HasKey()) throw SessionEnd(0, "console closed");
    return;
  }
  // Keys that arrived before the line dropped are still the caller's.
  // Nobody is left to read the carrier message: no pause, so the node is free at once.
  if (closed_ && !decoder_.HasKey()) EndWith(Hooks.CarrierLost, &Kit::DefaultCarrierLost, 0);
  const int64_t now = clock_.NowMs();
  if (!force && checked_ && now - lastCheckMs_ < kCheckIntervalMs) return;
  checked_ = true;
  lastCheckMs_ = now;
  if (now - lastKeyMs_ > kIdleLimitMs) {
    EndWith(Hooks.IdleLimit, &Kit::DefaultIdleLimit, kExitPauseMs);
  }
  if (now - startMs_ >= static_cast<int64_t>(DropInfo.SecondsAllowed) * 1000) {
    EndWith(Hooks.TimeExpired, &Kit::DefaultTimeExpired, kExitPauseMs);
  }
}

// How long a wait may last before a periodic check could end the visit. A hang-up wakes the
// wait by itself, so an idle caller costs no wake-ups until the idle or time limit is near.
int64_t Kit::MsUntilNextCheck() const {
  constexpr int64_t kLocalWaitMs = 60'000;
  if (!Remote()) return kLocalWaitMs;
  const int64_t now = clock_.NowMs();
  const int64_t idleDue = lastKeyMs_ + kIdleLimitMs + 1;
  const int64_t timeDue = startMs_ + static_cast<int64_t>(DropInfo.SecondsAllowed) * 1000;
  const int64_t due = std::max(std::min(idleDue, timeDue), lastCheckMs_ + kCheckIntervalMs);
  return std::max<int64_t>(due - now, 1);
}

// Reads what has arrived into the decoder, waiting at most timeoutMs for the first byte.
void Kit::Pump(int64_t timeoutMs) {
  if (!connection_ || closed_) return;
  // Every look for keys, a KitKeyPressed included, first sends what changed: a game that polls
  // keys between frames shows each frame as it is drawn.
  Flush();
  int64_t wait = timeoutMs;
  if (auto deadline = decoder_.Deadline()) {
    wait = std::clamp<int64_t>(*deadline - clock_.NowMs(), 0, wait);
  }
  ReadResult r = connection_->Read(wait);
  while (true) {
    const int64_t now = clock_.NowMs();
    if (r.status == ReadStatus::Closed) {
      closed_ = true;
      decoder_.Advance(now + kEscapeWaitMs);
      return;
    }
    if (r.status == ReadStatus::Timeout) {
      decoder_.Advance(now);
      return;
    }
    decoder_.Feed(r.byte, now);
    // A flood of input waits in the connection rather than piling up here.
    if (decoder_.Count() >= kMaxQueuedKeys) return;
    r = connection_->Read(0);
  }
}

bool Kit::KitKeyPressed() {
  PeriodicChecks(false);
  if (!decoder_.HasKey()) Pump(0);
  if (!decoder_.HasKey() && closed_) PeriodicChecks(true);
  return decoder_.HasKey();
}

bool Kit::WaitForKey(int64_t ms) {
  const int64_t deadline = clock_.NowMs() + std::max<int64_t>(ms, 0);
  while (true) {
    PeriodicChecks(false);
    if (decoder_.HasKey()) return true;
    const int64_t now = clock_.NowMs();
    if (now >= deadline && !decoder_.Pending()) {
      Pump(0);
      return decoder_.HasKey();
    }
    // Wake at least once a second for the periodic checks.
    Pump(std::min<int64_t>(std::max<int64_t>(deadline - now, 0), MsUntilNextCheck()));
    if (closed_ && !decoder_.HasKey()) PeriodicChecks(true);
  }
}

uint8_t Kit::KitReadKey() {
  while (!decoder_.HasKey()) {
    PeriodicChecks(false);
    Pump(MsUntilNextCheck());
    if (closed_ && !decoder_.HasKey()) PeriodicChecks(true);
  }
  DecodedKey key = decoder_.Pop();
  LastKeyExtended = key.extended;
  lastKeyMs_ = clock_.NowMs();
  return key.code;
}

std::string Kit::KitInput(std::string_view initial, std::string_view allowed, char mask,
                          int maxLength, int visibleWidth, uint8_t attr) {
  const uint8_t previous = CurrentAttr();
  maxLength = std::max(maxLength, 0);
  visibleWidth = std::clamp(visibleWidth, 1, kScreenColumns);
  const std::string start(initial.substr(0, static_cast<size_t>(maxLength)));
  std::string text = start;
  KitSetAttr(attr);

  int shown = 0;  // characters of the field currently on screen before the cursor
  // The whole field fits its width; only a text longer than the width scrolls, showing its end.
  auto visible = [&](const std::string& t) {
    const auto width = static_cast<size_t>(visibleWidth);
    std::string v = t.size() > width ? t.substr(t.size() - width) : t;
    if (mask != 0) std::fill(v.begin(), v.end(), mask);
    return v;
  };
  auto redraw = [&]() {
    std::string v = visible(text);
    std::string out(static_cast<size_t>(shown), '\b');
    for (char& c : v) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 32 || u == 127) c = '?';
    }
    out += v;
    const int extra = shown - static_cast<int>(v.size());
    if (extra > 0)
      out += std::string(static_cast<size_t>(extra), ' ') +
             std::string(static_cast<size_t>(extra), '\b');
    Text(out);
    shown = static_cast<int>(v.size());
  };
  redraw();

  while (true) {
    const uint8_t key = KitReadKey();
    if (LastKeyExtended) continue;
    if (key == 13 || key == 10) break;
    if (key == 27) {
      text = start;
      break;
    }
    if (key == 8 || key == 127) {
      if (!text.empty()) text.pop_back();
    } else if (key == 25) {
      text.clear();
    } else if (key >= 32 && allowed.find(static_cast<char>(key)) != std::string_view::npos &&
               text.size() < static_cast<size_t>(maxLength)) {
      text.push_back(static_cast<char>(key));
    } else {
      continue;
    }
    redraw();
  }
  KitSetAttr(previous);
  Text("\r\n");
  return text;
}

}  // namespace doorkit
