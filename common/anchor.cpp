// Folder library anchor.
namespace {}
