// Records of the page objects drawn by the program's own button and label controls: buttons
// ("obj1", StyleButton), picture buttons ("imageover", ShapedButton) and gradient labels
// ("GradientLabel1", GradientLabel).
#pragma once

#include "pagefile/pagecontext.h"
#include "pagefile/recordfields.h"
#include "system/seqwriter.h"

namespace plendra {

class GradientLabel;
class ShapedButton;
class StyleButton;

class ButtonRecords
{
public:
    static void writeButton(SeqWriter &writer, const StyleButton &button);
    static void writePictureButton(SeqWriter &writer, const ShapedButton &button);
    static void writeGradientLabel(SeqWriter &writer, const GradientLabel &label);

    static void readButton(const PageContext &page, RecordFields &record);
    static void readPictureButton(const PageContext &page, RecordFields &record);
    static void readGradientLabel(const PageContext &page, RecordFields &record);
};

} // namespace plendra
