// The DIALOG and DIALOGEX statements of the .rc converter (tools/rc_script.h tells
// what they get and give back).
#include "rc_script.h"

namespace rc {

const std::vector<KnownName>& DialogNames() {
    static const std::vector<KnownName> names;
    return names;
}

std::string DialogTemplate(Reader& reader, bool, unsigned*) {
    throw Error(reader.Peek().where + ": dialog templates are not supported yet");
}

}  // namespace rc
