// For tests of the cross-reference table: its names in the report's order.
#pragma once

#include <vector>

#include "xref/xref_table.h"

inline std::vector<XrefName> OrderedNames() {
    std::vector<XrefName> names;
    OrderXrefNames();
    XrefName name;
    while (NextXrefName(&name)) names.push_back(name);
    return names;
}
