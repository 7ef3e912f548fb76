/*
 * Turns a left press into a selection among the world's models. The selection is not stored here:
 * it lives in the highlight value of the ModelRenderers, which Highlight writes and Picked reads
 * back. Update runs the UI check, the ray, the highlight and the sparks before the callback, so
 * onPick hears of a pick whose highlight is already set.
 */
#include "app/game/DemoPicker.hpp"

#include "engine/animation/ModelRenderer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"

namespace qelmo {

GameObject* DemoPicker::Picked() const {
    for (ModelRenderer* model : GetWorld().FindObjectsOfType<ModelRenderer>()) {
        if (model->highlight > 0.0f) {
            return &model->GetGameObject();
        }
    }
    return nullptr;
}

void DemoPicker::Update() {
    const Input& input = GetInput();
    if (!input.GetPointerButtonDown(PointerButton::Left)) {
        return;
    }
    const glm::vec2 pointer = input.PointerPosition();
    // A press taken by the UI returns before Highlight, so the current selection stays. With
    // isOverUi unset, the press goes to the scene.
    if (isOverUi && isOverUi(pointer)) {
        return;
    }
    const Camera* camera = Camera::Main(GetWorld());
    if (camera == nullptr) {
        return;
    }
    const auto hit = Physics::Of(GetWorld()).Raycast(camera->ScreenPointToRay(pointer));
    GameObject* picked = nullptr;
    // The renderer must sit on the collider's own object; anything else, such as empty space,
    // leaves `picked` null and clears the selection.
    if (hit && hit->collider->GetGameObject().GetComponent<ModelRenderer>() != nullptr) {
        picked = &hit->collider->GetGameObject();
    }
    Highlight(picked);
    if (picked != nullptr) {
        Burst(*picked);
    }
    if (onPick) {
        onPick(picked);
    }
}

void DemoPicker::Highlight(GameObject* picked) {
    // A null `picked` matches no object, so this same loop also clears the highlight.
    for (ModelRenderer* model : GetWorld().FindObjectsOfType<ModelRenderer>()) {
        model->highlight = &model->GetGameObject() == picked ? 1.0f : 0.0f;
    }
}

void DemoPicker::Burst(GameObject& at) {
    GameObject& sparks = GetWorld().CreateObject("pick sparks");
    sparks.GetTransform().SetPosition(at.GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    ParticleLook look;
    look.color = {1.0f, 0.95f, 0.5f, 1.0f};
    look.endColor = {1.0f, 0.5f, 0.1f, 0.0f};
    look.burst = 40;
    look.rate = 0.0f;
    look.lifetime = 0.6f;
    look.speed = 2.5f;
    look.size = 0.12f;
    auto& particles = sparks.AddComponent<ParticleSystem>(look, GetTime().FrameCount());
    particles.looping = false;
    particles.duration = 0.1f;
    // The sparks go once their last particle has run out.
    Invoke(particles.duration + look.lifetime, [spent = Ref<GameObject>(sparks)] {
        // The Ref covers sparks destroyed before the 0.7 s (0.1 + 0.6) are over.
        if (GameObject* object = spent.Get()) {
            object->Destroy();
        }
    });
}

} // namespace qelmo
