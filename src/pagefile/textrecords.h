// Records of the page objects that are standard text controls: labels and hot spots ("obj2"), text
// boxes ("txt") and option buttons ("opt"). They share one layout for fields 11 to 14: back colour,
// font style code, fore colour with alignment, and the font.
#pragma once

#include "pagefile/pagecontext.h"
#include "pagefile/recordfields.h"
#include "system/seqwriter.h"

namespace plendra {

class Label;
class OptionButton;
class TextBox;

class TextRecords
{
public:
    static void writeLabel(SeqWriter &writer, const Label &label);
    static void writeTextBox(SeqWriter &writer, const TextBox &box);
    static void writeOptionButton(SeqWriter &writer, const OptionButton &option);

    static void readLabel(const PageContext &page, RecordFields &record);
    static void readTextBox(const PageContext &page, RecordFields &record);
    static void readOptionButton(const PageContext &page, RecordFields &record);
};

} // namespace plendra
