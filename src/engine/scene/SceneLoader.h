#pragma once
// Reads scene files: a tree of nodes with components, prefab includes and repeated nodes. Loading is
// strict: every error names the file, the node path and the key.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace zel {

class ComponentRegistry;

class SceneLoader {
public:
    SceneLoader(ComponentRegistry& registry, std::string scenesDir);
    // `file` is relative to the scenes folder. Throws LoadError.
    std::vector<std::unique_ptr<Node>> LoadFile(const std::string& file);
    std::vector<std::unique_ptr<Node>> LoadText(const std::string& label, const std::string& text);

private:
    struct Deferred {
        std::string file, nodePath, key, path;
        Node* self;
        std::function<std::string(Node*)> set;
    };
    std::vector<std::unique_ptr<Node>> Build(const std::string& label, const nlohmann::json& doc);
    std::vector<std::unique_ptr<Node>> BuildChecked(const std::string& label, const nlohmann::json& doc);
    void BuildChildren(const std::string& file, const nlohmann::json& list, Node* parent,
                       std::vector<std::unique_ptr<Node>>* roots, const std::string& parentPath, int depth);
    std::unique_ptr<Node> BuildNode(const std::string& file, const nlohmann::json& j, const std::string& parentPath,
                                    int depth);
    nlohmann::json Expand(const std::string& file, const nlohmann::json& j, const std::string& parentPath, int depth,
                          std::string& sourceFile);
    nlohmann::json ReadJson(const std::string& file, const std::string& from);
    static nlohmann::json ParseText(const std::string& file, const std::string& text);
    Node* Resolve(const std::vector<std::unique_ptr<Node>>& roots, Node* self, const std::string& path) const;

    ComponentRegistry& registry_;
    std::string dir_;
    std::vector<Deferred> deferred_;
};

}  // namespace zel
