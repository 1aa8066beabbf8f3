#!/usr/bin/env python3
"""Writes the business staff's scene design (designs/scenes/Main_Business.json): the object
"BusinessStaff" with its five staff figures (counter, promotion with its effect, service,
cleaning with its effect, wig staff), each with a sprite and an animator whose bool "Working"
the manager drives, and the cleaning staff's two spot lists, which the business manager takes over. Positions are world positions:
the massage room is centred on x 0, the hair salon on x -10.8, the rest room on x 10.8."""
import json
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "data" / "designs" / "scenes" / "Main_Business.json"

# Spots the cleaning staff visits while working and no litter lies about: the three rooms' floors.
WORK_SPOTS = [(-1.9, -2.7), (1.9, -2.7), (0.0, -1.0), (-11.6, -3.6), (-10.0, -4.2), (9.8, -2.0), (11.9, -1.6)]
# Spots it wanders between while resting: the rest room's lower half.
REST_SPOTS = [(9.4, -3.3), (10.6, -3.6), (11.8, -3.1), (12.4, -2.2), (10.2, -2.0)]


def sprite(name, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": name, "sorting_order": order}
    if color:
        c["color"] = color
    return c


def staff(name, pos, job, children=None, active=False):
    """A figure with its first working frame and its controller (the art set's, by job)."""
    o = {"name": name, "position": list(pos), "scale": [0.7, 0.7],
         "components": [sprite(f"Business_{job}_Work_0", 12),
                        {"type": "Animator", "controller": f"Animation/Business/Business_Staff_{job}"}]}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def effect(name, pos, comps):
    return {"name": name, "position": list(pos), "active": False, "components": comps}


def design():
    manager = {
        "type": "BusinessStaffFigures",
        "Business_Staff_Counter": "Business_Staff_Counter",
        "Business_Staff_Promote": "Business_Staff_Promote",
        "Business_Staff_Promote_Effect": "Business_Staff_Promote/Promote_Effect",
        "Business_Staff_Service": "Business_Staff_Service",
        "Business_Staff_Cleaning": "Business_Staff_Cleaning",
        "Business_Staff_Cleaning_Effect": "Business_Staff_Cleaning/Cleaning_Effect",
        "Business_Staff_Cleaning_RandomPosition": [[x, y, 0] for x, y in WORK_SPOTS],
        "Business_Staff_Cleaning_Rest_RandomPosition": [[x, y, 0] for x, y in REST_SPOTS],
        "Business_Staff_Wig": "Business_Staff_Wig",
    }
    children = [
        staff("Business_Staff_Counter", (0.85, -3.55), "Counter"),
        staff("Business_Staff_Promote", (-1.6, -2.4), "Promote", [
            {"name": "Promote_Effect", "position": [0.05, 0.3], "active": False, "scale": [0.6, 0.6],
             "components": [sprite("Business_Promote_Effect", 13, "#ffd84a")]}]),
        staff("Business_Staff_Service", (0.9, -2.5), "Service"),
        staff("Business_Staff_Cleaning", (-0.9, -2.5), "Cleaning", [
            effect("Cleaning_Effect", (0, 0.5), [{"type": "ParticleEmitter", "max_particles": 10, "lifetime": 0.6,
                                                  "speed": 0.6, "size": 0.12, "color": "#bfe9ff"}])]),
        staff("Business_Staff_Wig", (-8.3, -2.6), "Wig"),
    ]
    return {"name": "BusinessStaff", "components": [manager], "children": children}


OUT.write_text(json.dumps(design(), indent=1, ensure_ascii=False) + "\n")
