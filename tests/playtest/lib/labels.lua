-- What the words on the screen must keep clear of.

--- The share of a button's height that its words keep from its left and right rims: the kit's buttons keep 36 of 132.
LABEL_RIM_SHARE = 0.2

-- Rows of a list share their paths: a label is the button's whose rectangle holds its middle.
local function isOn(label, button)
    local x, y = (label.left + label.right) / 2, (label.bottom + label.top) / 2
    return x >= button.left and x <= button.right and y >= button.bottom and y <= button.top
end

--- Expects the words on every button within reach to keep clear of its rims, and returns how many buttons had words.
function ExpectLabelsClearOfRims(what)
    local checked = 0
    for _, path in ipairs(Controls()) do
        local button = Find(path)
        local margin = button and (button.top - button.bottom) * LABEL_RIM_SHARE or 0
        local hadWords = false
        for _, label in ipairs(button and FindAll(path .. "/=") or {}) do
            if label.textLeft and isOn(label, button) then
                hadWords = true
                Expect(label.textLeft >= button.left + margin and label.textRight <= button.right - margin,
                    string.format("%s: \"%s\" on %s drawn from %.0f to %.0f, within %.0f of the rims at %.0f and %.0f",
                        what, label.text, path, label.textLeft, label.textRight, margin, button.left, button.right))
            end
        end
        if hadWords then checked = checked + 1 end
    end
    return checked
end
