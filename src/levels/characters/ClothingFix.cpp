/*
 * Rebinds a skinned mesh to another skeleton by indexing the target's bones by name, then
 * rebuilding the mesh's own bone list from that index.
 */
#include "levels/characters/ClothingFix.h"

#include "core/logging/Debugger.h"
#include "engine/render/SkinnedMeshRenderer.h"

void ClothingFix::Fix()
{
    std::map<std::string, Ref<SceneObject>> targetBones;
    std::string targetNames;
    for (const Ref<SceneObject>& bone : targetSkin->GetBones()) {
        // Of several target bones with the same name, the last one holds.
        targetBones[bone->GetName()] = bone;
        targetNames += bone->GetName() + '\n';
    }
    Debugger::Log("Get Bones\n" + targetNames);

    const Ref<SkinnedMeshRenderer> skin = GetComponent<SkinnedMeshRenderer>();
    std::vector<Ref<SceneObject>> bones;
    std::string names;
    for (const Ref<SceneObject>& bone : skin->GetBones()) {
        // Keeps the mesh's bone order, because skin weights refer to bones by index. An unmatched
        // name still adds an empty entry, so later bones keep their places.
        bones.push_back(targetBones[bone->GetName()]);
        names += bone->GetName() + '\n';
        if (!bones.back()) {
            Debugger::Log("Unable to map bone \"" + bone->GetName() + "\" to target skeleton.");
        }
    }
    Debugger::Log("Add Bones\n" + names);
    skin->SetBones(std::move(bones));
}
