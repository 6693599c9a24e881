// Writes the wizard's ready-made page 1, the page a new CD folder holds until a style is chosen:
// gen-wizerd FILE (the install folder's "Exe files/wizerd.dll"). It is the wizard's own start state
// written in "style2".
#include "system/fileops.h"
#include "wizard/menustyle.h"
#include "wizard/wizardpage.h"

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace plendra;
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-wizerd FILE\n");
        return 2;
    }
    const QString text =
        composeWizardPage(*menuStyle(QStringLiteral("style2")), WizardPageValues::startState());
    const Status written = replaceFileContent(QString::fromLocal8Bit(argv[1]), wizardPageBytes(text));
    if (!written.ok()) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(written.error().description));
        return 1;
    }
    return 0;
}
