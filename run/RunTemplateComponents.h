#pragma once
// The level run's component types for content templates, with the fields a template may set
// (defaults in brackets; a container is a path of child names below the object):
//   Character           GangActive (false), BackPackContainer, GuitarContainer,
//                       CharacterContainer, HeadphoneContainer, WingsContainer,
//                       CrownContainer, GangMaleContainer, GangFemaleContainer (none)
//   GangCharacter       no fields; the student it follows is set when the gang shows
//   RagDoll             no fields; its time is drawn at start
//   poses               pose (0: a random pose from 1 to 11)
//   Rotator             Speed (0), Reverse (false)
//   Walker              Speed (1.2), Distance (120): a passer-by walking the corridor
//   AttachLineRenderer  no fields
namespace data {
class TemplateComponents;
}

namespace run {

void registerTemplateComponents(data::TemplateComponents& components);

}  // namespace run
