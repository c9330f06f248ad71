/*
 * Walks the save fields and writes them as lines of key = value, with nil for a field that has no
 * value.
 */
#include "core/dev_dump.h"

#include "core/save_fields.h"

#include <fstream>

namespace core {

void gameDevDump(const quarnel::BuildSettings& settings, const story::GameState& state, const platform::Device& device,
                 platform::Log& log) {
    if (!settings.devMode)
        return;
    // Opening empties the file, so it holds the latest dump alone.
    std::ofstream dump(device.documentsFolder() / "debugdump.txt");
    for (const SaveField& field : saveFields()) {
        if (field.key.starts_with("_serverConfig"))
            continue;
        const std::string line = field.key + " = " + stringCastValue(field.read(state)).value_or("nil");
        log.print(line);
        dump << line << '\n';
    }
}

} // namespace core
