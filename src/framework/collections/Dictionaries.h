#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Values.h"

namespace Fenwold::DataStructures {

/// A map whose lookup makes the value of a missing key.
template <class Key, class Value>
class AutoDictionary : public std::map<Key, Value> {
public:
    Value& Get(const Key& p_key) { return (*this)[p_key]; }
};

/// A list of values for each key. A key keeps its list when that becomes empty.
template <class Key, class Value>
class ListDictionary : public AutoDictionary<Key, std::vector<Value>> {
public:
    void AddToList(const Key& p_key, Value p_value) { this->Get(p_key).push_back(std::move(p_value)); }

    /// Removes the first occurrence only.
    void RemoveFromList(const Key& p_key, const Value& p_value) {
        std::vector<Value>& values = this->Get(p_key);
        if (const auto found = std::ranges::find(values, p_value); found != values.end()) {
            values.erase(found);
        }
    }
};

/// A map that content can hold, written as a YAML map. It is `std::map`, which the engine reads as it is.
template <class Key, class Value>
using SerializableDictionary = std::map<Key, Value>;

using StringStringDictionary = SerializableDictionary<std::string, std::string>;

}  // namespace Fenwold::DataStructures
