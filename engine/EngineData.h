#pragma once

#include <string_view>

// The text of a data file of the engine (word lists, conjugation classes, the core lexicon), built into
// the library from engine/data/ so that an installed program needs no data folder of its own. Empty when
// there is no file of that name.
std::string_view EngineDataFile(std::string_view fileName);
