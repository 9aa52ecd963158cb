#pragma once
// The door kit: what the games use to reach the caller. One Kit per process.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "doorkit/ansi_encoder.h"
#include "doorkit/clock.h"
#include "doorkit/connection.h"
#include "doorkit/diff_encoder.h"
#include "doorkit/drop_info.h"
#include "doorkit/key_decoder.h"
#include "doorkit/screen_shadow.h"

namespace doorkit {

// Opens the backends; tests replace it with one that hands out a scripted terminal.
class ConnectionFactory {
 public:
  virtual ~ConnectionFactory() = default;
  // nullptr when the handle is not a usable socket.
  virtual std::unique_ptr<Connection> OpenSocket(int64_t handle) = 0;
  virtual std::unique_ptr<Connection> OpenStdio() = 0;
  virtual std::unique_ptr<Connection> OpenConsole() = 0;
  // The sysop's console, for the kit's messages before a connection exists.
  virtual void Console(std::string_view text) = 0;
};

struct KitHooks {
  std::function<void()> LocalLogin;                             // local mode, in KitStartup
  std::function<void(char letter, const std::string&)> Option;  // letters the kit leaves alone
  std::function<void()> CarrierLost;
  std::function<void()> IdleLimit;
  std::function<void()> TimeExpired;
  std::function<void()> Usage;
};

inline constexpr int64_t kIdleLimitMs = 300'000;
inline constexpr int64_t kExitPauseMs = 2'500;
// Output that the caller's line does not take for this long is a lost carrier.
inline constexpr int64_t kOutputStallMs = 60'000;

class Kit {
 public:
  Kit(Clock& clock, ConnectionFactory& factory);
  ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  TDoorDropInfo DropInfo;
  std::string ProgramName = "RMDoor v13.09.02";  // shown on the local status line
  std::string ProgramFile = "door";              // the program's file name, for the usage text
  bool LastKeyExtended = false;
  KitHooks Hooks;
  // The sysop's diagnostics log (set by the game; empty: none). Events go there, and to
  // standard error as well unless that is the caller's line (-X). A start-up failure's
  // message goes to standard output once and to the log, never to standard error as well:
  // a BBS that runs doors on standard I/O may give both to the caller.
  std::filesystem::path LogPath;
  void Log(std::string_view event);

  // Reads the command line (without the program name) and opens the connection. Ends the
  // process by throwing SessionEnd for usage, a bad drop file, a bad handle or no carrier.
  void KitStartup(const std::vector<std::string>& args);
  // Starts on a connection that is already open (tests, and the start-up itself).
  void Attach(std::unique_ptr<Connection> connection);
  void KitShutdown();

  void KitClearScreen();
  void KitGotoXY(int column, int row);
  void KitTextAttr(int colour);   // foreground 0-15, background kept
  void KitSetAttr(uint8_t attr);  // full attribute byte: background * 16 + foreground
  uint8_t CurrentAttr() const { return shadowing_ ? shadow_.Attr() : encoder_.Attr(); }
  void KitWrite(std::string_view text);  // with "|XX" colour codes
  void KitWriteLn(std::string_view text = {});
  // Text another caller typed: no colour codes, control bytes shown as '?'.
  void KitWriteLiteral(std::string_view text);
  // Bytes sent untouched (music sequences), after everything drawn before them. The cursor is
  // no longer known afterwards.
  void KitWriteRaw(std::string_view bytes);

  bool KitKeyPressed();
  uint8_t KitReadKey();
  std::string KitInput(std::string_view initial, std::string_view allowed, char mask, int maxLength,
                       int visibleWidth, uint8_t attr);

  // Drawing changes the kit's copy of the caller's screen; what changed reaches the caller at
  // the next flush, which every pause, key wait and raw write makes first.
  // Flushes, then pauses; a caller who hangs up ends the pause at once.
  void KitDelay(int64_t ms);
  // Waits for a key until the deadline (milliseconds from now); true when one is waiting.
  bool WaitForKey(int64_t ms);
  void Flush();

  // The clock the game and its file locks use: its sleep ends the visit when the caller has
  // gone, so a lock wait does not outlive the caller.
  Clock& GetClock() { return visitClock_; }
  bool Remote() const;
  bool Connected() const { return connection_ != nullptr; }

 private:
  void Send(std::string_view bytes);
  // Drawn text: into the shadow screen, or in drawing order while the screen is not known.
  void Text(std::string_view bytes);
  // Sends what the caller's screen lacks of the shadow screen (and puts the cursor in place).
  void SendUpdate(bool placeCursor = true);
  // Back to drawing order (until the next clear), for what the shadow cannot follow.
  void LeaveShadow();
  void Pump(int64_t timeoutMs);
  void PeriodicChecks(bool force);
  int64_t MsUntilNextCheck() const;
  // Ends the visit with the hook, or with the kit's message followed by pauseMs.
  [[noreturn]] void EndWith(const std::function<void()>& hook, void (Kit::*fallback)(),
                            int64_t pauseMs);
  void DefaultCarrierLost();
  void DefaultIdleLimit();
  void DefaultTimeExpired();
  void StartupFailure(const std::string& message);
  void LogLine(std::string_view event, bool toStandardError);
  void UpdateStatusLine();

  class VisitClock final : public Clock {
   public:
    explicit VisitClock(Kit& kit) : kit_(kit) {}
    int64_t NowMs() override { return kit_.clock_.NowMs(); }
    void SleepMs(int64_t ms) override;
    LocalDateTime LocalNow() override { return kit_.clock_.LocalNow(); }
    void NoteWait(std::string_view event) override { kit_.Log(event); }

   private:
    Kit& kit_;
  };
  // Waits on the line until the deadline; false when the caller has gone.
  bool PauseUntil(int64_t deadline);

  Clock& clock_;
  ConnectionFactory& factory_;
  VisitClock visitClock_;
  bool outputLost_ = false;
  bool stdioMode_ = false;
  std::unique_ptr<Connection> connection_;
  AnsiEncoder encoder_;  // drawing order: before the first clear, and without ANSI
  ScreenShadow shadow_;  // the screen as drawn, once a clear has made it known
  DiffEncoder diff_;     // the screen as the caller's terminal shows it
  bool shadowing_ = false;
  KeyDecoder decoder_;
  bool closed_ = false;
  int64_t startMs_ = 0;
  int64_t lastKeyMs_ = 0;
  int64_t lastCheckMs_ = 0;
  bool checked_ = false;
};

}  // namespace doorkit
