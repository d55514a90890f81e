#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <type_traits>

// JSON forms of the math types in asset files: vectors as arrays of their components,
// quaternions as [x, y, z, w].

namespace engine::detail {

// A value read as the library reads it, but a number beyond the range of a float, which would
// read as infinity, is refused.
template <class T>
void ReadInRange(const nlohmann::json& json, T& value) {
    if constexpr (std::is_same_v<T, float>) {
        if (json.is_number_float()) {
            const double number = json.get<double>();
            if (std::isfinite(number) && std::isinf(static_cast<float>(number))) {
                throw nlohmann::json::out_of_range::create(
                    406, json.dump() + " is beyond the range of a float", &json);
            }
        }
    }
    json.get_to(value);
}

template <class Vector, int Size>
void ReadComponents(const nlohmann::json& json, Vector& value) {
    if (!json.is_array() || json.size() != Size) {
        throw nlohmann::json::type_error::create(
            302, "expected an array of " + std::to_string(Size) + " numbers", &json);
    }
    for (int i = 0; i < Size; ++i) {
        ReadInRange(json.at(static_cast<std::size_t>(i)), value[i]);
    }
}

template <class Vector, int Size>
nlohmann::json WriteComponents(const Vector& value) {
    nlohmann::json json = nlohmann::json::array();
    for (int i = 0; i < Size; ++i) {
        json.push_back(value[i]);
    }
    return json;
}

}  // namespace engine::detail

namespace nlohmann {

template <int Size, class T, glm::qualifier Q>
struct adl_serializer<glm::vec<Size, T, Q>> {
    static void from_json(const json& json, glm::vec<Size, T, Q>& value) {
        engine::detail::ReadComponents<glm::vec<Size, T, Q>, Size>(json, value);
    }
    static void to_json(json& json, const glm::vec<Size, T, Q>& value) {
        json = engine::detail::WriteComponents<glm::vec<Size, T, Q>, Size>(value);
    }
};

template <class T, glm::qualifier Q>
struct adl_serializer<glm::qua<T, Q>> {
    static void from_json(const json& json, glm::qua<T, Q>& value) {
        glm::vec<4, T, Q> xyzw;
        engine::detail::ReadComponents<glm::vec<4, T, Q>, 4>(json, xyzw);
        value = glm::qua<T, Q>(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    }
    static void to_json(json& json, const glm::qua<T, Q>& value) {
        json = {value.x, value.y, value.z, value.w};
    }
};

}  // namespace nlohmann
