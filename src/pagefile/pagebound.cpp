#include "pagefile/pagebound.h"

#include "objects/objectkind.h"

namespace plendra {

int pageObjectCount(const Form1 &f)
{
    int objects = 0;
    for (const ObjectKind *kind : objectKinds())
        objects += kind->count(f) - 1; // the template is no object
    return objects;
}

} // namespace plendra
