# The elementary-operations window at start; each group keeps its own choice
# and its key carries it in its Tag; closing the window only hides it.
dump
menu Elementrneriadkovopercie1
click Form2.RadioButton3
click Form2.RadioButton5
dump
click Form2.RadioButton2
close Form2
dump
menu Elementrneriadkovopercie1
dump
