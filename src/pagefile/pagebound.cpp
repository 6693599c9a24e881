#include "pagefile/pagebound.h"

#include "designer/form1.h"

namespace plendra {

int pageObjectCount(const Form1 &f)
{
    const int elements = f.Command1.Count() + f.Label1.Count() + f.txt.Count() + f.Picture2.Count() +
                         f.pic.Count() + f.File.Count() + f.lnk.Count() + f.rt.Count() + f.web.Count() +
                         f.Picture3.Count() + f.gif.Count() + f.o.Count() + f.Scroll1.Count() +
                         f.Shaper1.Count() + f.imageover.Count() + f.GradientLabel1.Count();
    constexpr int kKinds = 16;
    return elements - kKinds;
}

} // namespace plendra
