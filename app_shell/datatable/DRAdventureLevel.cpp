/*
 * Fills one level row by column position, turning the escaped line breaks of the comment cell into
 * real ones.
 */
#include "app_shell/datatable/DRAdventureLevel.h"

namespace Velmora::scripts::DataTables {

std::string ReplaceEscapedLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The four characters a, backslash, n, b come out as three: a, line break, b. A backslash
        // that ends the text has no partner and is copied.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool DRAdventureLevel::ParseDataRow(GameFramework::DataRowReader& row) {
    id_ = row.ReadRequiredInt(0, "Id");
    adventureId_ = row.ReadRequiredInt(1, "AdventureId");
    level_ = row.ReadRequiredInt(2, "Level");
    description_ = row.ReadString(3, "Description");
    imageAssetPath_ = row.ReadString(4, "ImageAssetPath");
    comment_ = ReplaceEscapedLineBreaks(row.ReadString(5, "Comment"));
    return !row.HasError();
}

}  // namespace Velmora::scripts::DataTables
