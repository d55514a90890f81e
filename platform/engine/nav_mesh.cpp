/*
 * Joins the polygons of all added surfaces into one graph and finds paths over it. A change to the
 * surfaces rebuilds the flat polygon list and, under the same indices, the links between polygons
 * that share a stretch of edge. A path query moves both ends onto the mesh, searches the graph for
 * a chain of polygons, then treats the crossed edges as portals and pulls a string tight through
 * them. Link pointers returned by the search point into the link lists, so they hold only until
 * the next rebuild.
 */
#include "platform/engine/nav_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

namespace engine {

namespace {

constexpr float kJoinTolerance = 1e-3f;

bool SamePointXZ(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    // Compares the squared distance, so points within about 1e-5 of each other count as the same.
    return dx * dx + dz * dz < 1e-10f;
}

struct Portal {
    glm::vec3 left;
    glm::vec3 right;
};

/// The tightest line through the portals ("string pulling"): the funnel from the apex is
/// narrowed portal by portal; where one side crosses over the other, the side it crossed is a
/// corner and the new apex.
std::vector<glm::vec3> PullString(const std::vector<Portal>& portals) {
    // For example, in (x, z), from (0, 0) through a portal with left (1, 1) and right (2, 1) to
    // (0, 2): the end lies left of the line to (1, 1), so (1, 1) becomes a corner and the result
    // is (0, 0), (1, 1), (0, 2).
    std::vector<glm::vec3> corners{portals.front().left};
    glm::vec3 apex = portals.front().left;
    glm::vec3 left = apex;
    glm::vec3 right = apex;
    std::size_t leftIndex = 0;
    std::size_t rightIndex = 0;
    // A side that crossed over the other makes that other side's end a corner; the funnel
    // starts again from there, with the portal after it.
    const auto restartAt = [&](glm::vec3 corner, std::size_t index) {
        corners.push_back(corner);
        apex = left = right = corner;
        leftIndex = rightIndex = index;
        return index;
    };
    for (std::size_t i = 1; i < portals.size(); ++i) {
        const glm::vec3& newLeft = portals[i].left;
        const glm::vec3& newRight = portals[i].right;

        if (CrossXZ(apex, right, newRight) >= 0) {
            // The new right end narrows the funnel. It is taken while it stays right of the left
            // side, or when the right side still sits on the apex and has no direction yet;
            // otherwise the left end becomes a corner.
            if (SamePointXZ(apex, right) || CrossXZ(apex, left, newRight) < 0) {
                right = newRight;
                rightIndex = i;
            } else {
                // The loop's own increment then moves on to the portal after the corner, so
                // portals already passed may be looked at again from the new apex.
                i = restartAt(left, leftIndex);
                continue;
            }
        }
        if (CrossXZ(apex, left, newLeft) <= 0) {
            if (SamePointXZ(apex, left) || CrossXZ(apex, right, newLeft) > 0) {
                left = newLeft;
                leftIndex = i;
            } else {
                i = restartAt(right, rightIndex);
                continue;
            }
        }
    }
    const glm::vec3& end = portals.back().left;
    // Start and end are both kept even when they coincide, so a path has at least two corners.
    if (corners.size() < 2 || corners.back() != end) {
        corners.push_back(end);
    }
    return corners;
}

}  // namespace

int NavMeshPath::GetCornersNonAlloc(std::span<glm::vec3> buffer) const {
    const std::size_t count = std::min(buffer.size(), corners_.size());
    std::copy_n(corners_.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void NavMesh::Add(const NavMeshSurface& surface, std::vector<NavMeshPolygon> polygons) {
    // Dropping an earlier entry first makes a second Add for the same surface replace its polygons
    // instead of doubling them.
    Remove(surface);
    surfaces_.emplace_back(&surface, std::move(polygons));
    Rebuild();
}

void NavMesh::Remove(const NavMeshSurface& surface) {
    const auto before = surfaces_.size();
    std::erase_if(surfaces_, [&](const auto& entry) { return entry.first == &surface; });
    if (surfaces_.size() != before) {
        Rebuild();
    }
}

void NavMesh::Rebuild() {
    polygons_.clear();
    for (const auto& [surface, polygons] : surfaces_) {
        polygons_.insert(polygons_.end(), polygons.begin(), polygons.end());
    }
    links_.assign(polygons_.size(), {});
    // Two polygons join where an edge of one lies along an edge of the other.
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        const auto& a = polygons_[i].corners();
        for (std::size_t j = i + 1; j < polygons_.size(); ++j) {
            const auto& b = polygons_[j].corners();
            for (std::size_t ea = 0; ea < a.size(); ++ea) {
                const glm::vec3& p = a[ea];
                const glm::vec3& q = a[(ea + 1) % a.size()];
                const glm::vec2 edge{q.x - p.x, q.z - p.z};
                const float length2 = glm::dot(edge, edge);
                const float length = std::sqrt(length2);
                for (std::size_t eb = 0; eb < b.size(); ++eb) {
                    const glm::vec3& r = b[eb];
                    const glm::vec3& s = b[(eb + 1) % b.size()];
                    // CrossXZ is the distance from the line times the edge length, so scaling the
                    // tolerance by the length keeps r and s within 1e-3 of the line however long
                    // the edge is.
                    if (std::abs(CrossXZ(p, q, r)) > kJoinTolerance * length ||
                        std::abs(CrossXZ(p, q, s)) > kJoinTolerance * length) {
                        continue;
                    }
                    const auto along = [&](const glm::vec3& point) {
                        return glm::dot(glm::vec2(point.x - p.x, point.z - p.z), edge) / length2;
                    };
                    // The overlap as fractions of p->q: on an edge 4 long, a neighbour's edge
                    // reaching from 3 to 6 gives 0.75 to 1, a shared stretch of length 1. Edges
                    // that only touch at a corner overlap by nothing and are not joined.
                    const float t0 = std::max(0.0f, std::min(along(r), along(s)));
                    const float t1 = std::min(1.0f, std::max(along(r), along(s)));
                    if ((t1 - t0) * length <= kJoinTolerance) {
                        continue;
                    }
                    const glm::vec3 from = p + (q - p) * t0;
                    const glm::vec3 to = p + (q - p) * t1;
                    const NavMeshPolygon& other = polygons_[j];
                    if (std::abs(other.HeightAt(from.x, from.z) - from.y) > kStepHeight ||
                        std::abs(other.HeightAt(to.x, to.z) - to.y) > kStepHeight) {
                        continue;
                    }
                    // Leaving a counter-clockwise polygon across p->q, q's side is on the left.
                    links_[i].push_back({static_cast<int>(j), to, from});
                    links_[j].push_back({static_cast<int>(i), from, to});
                }
            }
        }
    }
}

std::optional<NavMesh::Located> NavMesh::Nearest(const glm::vec3& point) const {
    std::optional<Located> best;
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        const glm::vec3 candidate = polygons_[i].ClosestPoint(point);
        // Each polygon offers its closest point seen from above, and the distance in space picks
        // among them: for a point at height 1 between floors at 0 and 3, the lower one wins.
        const float distance = glm::distance(candidate, point);
        if (!best || distance < best->distance) {
            best = Located{static_cast<int>(i), candidate, distance};
        }
    }
    return best;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
    const std::optional<Located> found = Nearest(point);
    if (!found || found->distance > maxDistance) {
        return std::nullopt;
    }
    return NavMeshHit{found->point, found->distance};
}

std::optional<std::vector<const NavMesh::Link*>> NavMesh::Search(int from, int to,
                                                                 const glm::vec3& start,
                                                                 const glm::vec3& end) const {
    // A* over polygons; a polygon is entered at the middle of the edge stretch crossed.
    struct Node {
        float cost = std::numeric_limits<float>::infinity();
        glm::vec3 entry{0, 0, 0};
        int parent = -1;
        const Link* via = nullptr;
        bool closed = false;
    };
    std::vector<Node> nodes(polygons_.size());
    using Queued = std::pair<float, int>;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> open;
    nodes[static_cast<std::size_t>(from)].cost = 0;
    nodes[static_cast<std::size_t>(from)].entry = start;
    open.push({glm::distance(start, end), from});
    while (!open.empty()) {
        const int at = open.top().second;
        open.pop();
        Node& node = nodes[static_cast<std::size_t>(at)];
        // A polygon is queued again whenever a cheaper way in is found, so older entries for a
        // closed one are skipped.
        if (node.closed) {
            continue;
        }
        node.closed = true;
        if (at == to) {
            break;
        }
        for (const Link& link : links_[static_cast<std::size_t>(at)]) {
            Node& next = nodes[static_cast<std::size_t>(link.to)];
            if (next.closed) {
                continue;
            }
            const glm::vec3 entry = (link.left + link.right) * 0.5f;
            float cost = node.cost + glm::distance(node.entry, entry);
            // The last leg is added to the target's cost, so that it covers the whole route and
            // ways in through different edges compare fairly; the queue then needs no estimate for
            // it.
            if (link.to == to) {
                cost += glm::distance(entry, end);
            }
            if (cost < next.cost) {
                next.cost = cost;
                next.entry = entry;
                next.parent = at;
                next.via = &link;
                open.push({link.to == to ? cost : cost + glm::distance(entry, end), link.to});
            }
        }
    }
    if (!nodes[static_cast<std::size_t>(to)].closed) {
        return std::nullopt;
    }
    std::vector<const Link*> crossed;
    // Walks back from the target, so the links come out last first. With both ends in one polygon
    // the list stays empty.
    for (int at = to; at != from; at = nodes[static_cast<std::size_t>(at)].parent) {
        crossed.push_back(nodes[static_cast<std::size_t>(at)].via);
    }
    std::reverse(crossed.begin(), crossed.end());
    return crossed;
}

bool NavMesh::CalculatePath(const glm::vec3& start, const glm::vec3& end, NavMeshPath& path) const {
    path.Clear();
    const std::optional<Located> from = Nearest(start);
    const std::optional<Located> to = Nearest(end);
    if (!from || !to || from->distance > kEndReach || to->distance > kEndReach) {
        return false;
    }
    const auto crossed = Search(from->polygon, to->polygon, from->point, to->point);
    if (!crossed) {
        return false;
    }
    // The ends become portals of no width, which makes the string start and finish exactly on
    // them.
    std::vector<Portal> portals{{from->point, from->point}};
    for (const Link* link : *crossed) {
        portals.push_back({link->left, link->right});
    }
    portals.push_back({to->point, to->point});
    path.corners_ = PullString(portals);
    return true;
}

}  // namespace engine
