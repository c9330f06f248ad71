#pragma once

#include "model/model.h"

#include <initializer_list>
#include <map>

namespace painter {

/// Offers things to the command line from the file that makes them, so that no list of everything has to be kept.
/// Define one at namespace scope: `const Models models{{"barrel", [] { return barrel(); }}};`.
template <class Entry>
class Catalogue {
public:
    using Key = decltype(Entry::key);

    Catalogue(std::initializer_list<Entry> offered) {
        for (const Entry& entry : offered) {
            entries().emplace(entry.key, entry);
        }
    }

    static const std::multimap<Key, Entry>& all() { return entries(); }

private:
    static std::multimap<Key, Entry>& entries() {
        static std::multimap<Key, Entry> offered;
        return offered;
    }
};

/// From where a model is seen on its own: degrees round to the right of its front, and above the level.
struct Angle {
    double round = 32;
    double above = 22;
};

struct Exhibit {
    std::string key;
    std::function<Model()> make;
    Angle angle;
};

/// An exhibit whose key is that of an item, and which becomes that item's picture.
struct ItemExhibit {
    std::string key;
    std::function<Model()> make;
    Angle angle;
    /// Degrees by which a tall thing is tipped to the right, so that it fills more of its picture.
    double lean = 0;
};

using Models = Catalogue<Exhibit>;
using ItemModels = Catalogue<ItemExhibit>;

} // namespace painter
