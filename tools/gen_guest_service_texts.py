# Adds the guests' service toasts to the language files (where missing): a guest whose massage is
# not learned yet ({0} is the skill's name) and a guest whom no staff member can serve.
# Run from the repository root: python3 tools/gen_guest_service_texts.py
from language_files import add_entries

TEXTS = {
    "en": {"Popup_Guest_Message_02": "This guest wanted {0}, which the spa has not learned yet.",
           "Popup_Guest_Message_06": "No staff member can serve this guest right now."},
    "kr": {"Popup_Guest_Message_02": "손님이 원한 {0}을(를) 아직 배우지 않았어요.",
           "Popup_Guest_Message_06": "지금 손님을 맞을 수 있는 직원이 없어요."},
    "cn": {"Popup_Guest_Message_02": "客人想要的{0}还没有学会。",
           "Popup_Guest_Message_06": "现在没有员工可以接待这位客人。"},
}

add_entries(lambda lang: TEXTS[lang])
