/*
 * Tests how materials are read from JSON assets, copied, and held by renderers. The fixture loads
 * one material, and the tests compare addresses with it to tell the shared asset from a run-time
 * copy. A renderer hands out the shared material until its own is asked for, and copies stay alive
 * through the renderers that hold them. The last test builds the same links from a template
 * instead of by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine_fixture.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/outline.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class MaterialTest : public EngineTest {
protected:
    MaterialTest() {
        WriteFile("materials.json", R"([
            {"type": "Texture", "id": "tex.skin", "fields": {"width": 64, "height": 32}},
            {"type": "Material", "id": "mat.skin", "fields": {"shader": "Unit",
                "colors": {"_Emit": [0, 0, 0, 1]}, "floats": {"_Highlight": 0},
                "textures": [{"name": "_MainTex", "texture": "tex.skin"}]}}])");
        // The JSON must be on disk before the folder is loaded, and the material's texture
        // reference is resolved to the asset that Get returns for "tex.skin".
        engine().assets().LoadFolder(assetsFolder());
        skin_ = &engine().assets().Get<Material>("mat.skin");
    }

    // Points at the loaded asset itself, so a change that leaks from a copy shows up here.
    Material* skin_ = nullptr;
};

TEST_F(MaterialTest, PropertiesComeFromTheAssetFileByName) {
    EXPECT_EQ(skin_->shader, "Unit");
    EXPECT_EQ(skin_->GetColor("_Emit"), glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(skin_->HasFloat("_Highlight"));
    EXPECT_TRUE(skin_->HasProperty("_MainTex"));
    EXPECT_EQ(skin_->GetTexture("_MainTex"), &engine().assets().Get<Texture>("tex.skin"));
    EXPECT_EQ(engine().assets().Get<Texture>("tex.skin").width, 64);
    // What the material lacks reads as nothing, and setting it adds it.
    EXPECT_FALSE(skin_->HasProperty("_Glow"));
    EXPECT_EQ(skin_->GetFloat("_Glow"), 0);
    EXPECT_EQ(skin_->GetColor("_Tint"), glm::vec4(0));
    skin_->SetFloat("_Glow", 0.5f);
    EXPECT_TRUE(skin_->HasFloat("_Glow"));
}

TEST_F(MaterialTest, CopyIsIndependentOfItsOriginal) {
    const std::shared_ptr<Material> copy = skin_->Copy();
    EXPECT_EQ(copy->name(), "mat.skin (Copy)");
    EXPECT_NE(copy->InstanceId(), skin_->InstanceId());
    EXPECT_EQ(copy->shader, "Unit");
    EXPECT_EQ(copy->GetTexture("_MainTex"), skin_->GetTexture("_MainTex"));

    copy->SetColor("_Emit", {1, 0, 0, 1});
    copy->SetFloat("_Highlight", 1);
    // Writes to the original after the copy was made, so independence is checked in both
    // directions: the copy must not gain _Tint.
    skin_->SetColor("_Tint", {0, 1, 0, 1});
    EXPECT_EQ(skin_->GetColor("_Emit"), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(skin_->GetFloat("_Highlight"), 0);
    EXPECT_EQ(copy->GetColor("_Emit"), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(copy->HasColor("_Tint"));
}

TEST_F(MaterialTest, RendererOwnMaterialIsACopyMadeOnce) {
    auto& renderer = scene().CreateGameObject("Body").AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMaterial(skin_);

    // The first call to material() puts a copy in the renderer's slot, which is why
    // sharedMaterial() returns that copy afterwards and a second call makes no other.
    Material& own = renderer.material();
    EXPECT_NE(&own, skin_);
    EXPECT_EQ(&renderer.material(), &own);
    EXPECT_EQ(renderer.sharedMaterial(), &own);
    own.SetColor("_Emit", {1, 1, 1, 1});
    EXPECT_EQ(skin_->GetColor("_Emit"), glm::vec4(0, 0, 0, 1));
    // A new shared material gets its own copy again.
    renderer.SetSharedMaterial(skin_);
    EXPECT_NE(&renderer.material(), &own);
}

TEST_F(MaterialTest, OneCopySharedByRenderersLivesAsLongAsAnyOfThem) {
    GameObject& model = scene().CreateGameObject("Model");
    auto& body = scene().CreateGameObject("Body", &model.transform()).AddComponent<MeshRenderer>();
    auto& hat = scene().CreateGameObject("Hat", &model.transform()).AddComponent<MeshRenderer>();
    // Both slots start with the asset, so replacing slot 1 alone must leave slot 0 as it was.
    body.SetSharedMaterials({skin_, skin_});
    {
        // The local pointer ends with this block, so from there on the copy lives only if the
        // renderers share its ownership.
        std::shared_ptr<Material> copy = skin_->Copy();
        body.SetMaterial(1, copy);
        hat.SetMaterial(0, copy);
    }
    EXPECT_THAT(body.sharedMaterials(), ElementsAre(skin_, hat.sharedMaterial()));

    // A copy of the model shares the run-time copy and keeps it alive after the original goes.
    GameObject& clone = scene().Instantiate(model);
    // Read before Destroy, because hat belongs to the model that is about to go.
    Material* shared = hat.sharedMaterial();
    Destroy(model);
    engine().Frame(0);
    // Children keep their creation order: Body is 0 and Hat is 1.
    auto* clonedHat = clone.transform().GetChild(1).gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(clonedHat, nullptr);
    EXPECT_EQ(clonedHat->sharedMaterial(), shared);
    // Writing through the pointer uses the copy after its first holders are gone, and the asset's
    // value staying 0 shows the clone did not fall back to it.
    clonedHat->sharedMaterial()->SetFloat("_Highlight", 1);
    EXPECT_EQ(skin_->GetFloat("_Highlight"), 0);
}

TEST_F(MaterialTest, RenderersBonesAndOutlineFromATemplate) {
    // References in a template take two forms here: "mat.skin" names a loaded asset, while "#head"
    // names the node with that id inside the same template.
    WriteFile("model.json", R"({"type": "Template", "id": "prefab.model", "root": {
        "name": "Model", "components": [{"type": "Outline", "fields": {"color": [1, 0.5, 0, 1],
            "width": 4, "enabled": false}}],
        "children": [
            {"name": "Head", "id": "head"},
            {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "fields": {
                "sharedMaterials": ["mat.skin"], "bones": ["#head"], "enabled": false}}]},
            {"name": "Hat", "components": [{"type": "MeshRenderer"}]}]}})");
    // Loaded on its own because the fixture read the folder before this file existed.
    engine().assets().LoadFile(assetsFolder() / "model.json");
    GameObject& model = scene().Instantiate(*engine().assets().FindTemplate("prefab.model"));

    auto* body = model.GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sharedMaterial(), skin_);
    EXPECT_FALSE(body->enabled);
    ASSERT_EQ(body->bones.size(), 1u);
    // The bone must be the Head of this instance, so the reference is resolved for each
    // instantiated hierarchy.
    EXPECT_EQ(body->bones[0], &model.transform().GetChild(0));
    // Asking for the base type finds both the skinned renderer on Body and the plain one on Hat.
    EXPECT_EQ(model.GetComponentsInChildren<Renderer>().size(), 2u);
    const Outline* outline = model.GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->color, glm::vec4(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(outline->width, 4);
    EXPECT_FALSE(outline->enabled);
}

}  // namespace
}  // namespace engine::testing
