#pragma once
// The door kit's record of the caller, filled by KitStartup.
#include <cstdint>
#include <string>

namespace doorkit {

struct TDoorDropInfo {
  std::string Handle;    // alias from the drop file, or typed at the local login
  std::string RealName;  // real name from the drop file
  std::string UserName;  // Handle, or RealName when Handle is empty: the player's identity
  std::string FullName;  // RealName, or Handle when RealName is empty
  uint8_t CommType = 0;  // 0 local, 1 serial, 2 telnet socket, 3 other
  int64_t CommHandle = -1;        // socket handle when CommType is 2
  int32_t NoAnsi = 0;             // nonzero: the caller's terminal has no ANSI
  int32_t SecondsAllowed = 3600;  // session time limit
  int32_t NodeNumber = 0;
};

// Fills UserName and FullName from Handle and RealName.
void DeriveNames(TDoorDropInfo& info);

}  // namespace doorkit
