/*
 * Tests the page's kind code after trimming, so blanks alone count as no selection.
 */
#include "panel/selectionguard.h"

#include "designer/form1.h"

namespace plendra {

bool objectSelected(const Form1 &page)
{
    return !page.copy_id.text().trimmed().isEmpty();
}

} // namespace plendra
