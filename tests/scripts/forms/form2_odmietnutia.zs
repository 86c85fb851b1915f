# Every refusal of "Vykonať" in its order of testing, with its focus; nothing
# in the main window changes.
menu Elementrneriadkovopercie1
# A empty: reported with "ERO" also for a column operation.
text Form2.Edit1 ""
click Form2.Button2
dump
# A not an integer 1..16
current 1 1
text Form2.Edit1 "17"
click Form2.Button1
dump
text Form2.Edit1 ","
click Form2.Button2
# B needed and empty, then not an integer 1..16
text Form2.Edit1 "1"
text Form2.Edit2 ""
click Form2.Button1
dump
text Form2.Edit2 "0"
click Form2.Button2
# X needed and empty; the multiplication does not look at B ("0")
click Form2.RadioButton2
text Form2.Edit3 ""
click Form2.Button1
dump
# X not a number
current 1 1
text Form2.Edit3 "1-2"
click Form2.Button1
dump
# X not a residue 0..4
click CheckBox1
text Form2.Edit3 "7"
click Form2.Button1
click CheckBox1
# An invalid X is reported before a row outside the matrix.
text Form2.Edit1 "7"
text Form2.Edit3 "a"
click Form2.Button1
# row A outside the 4 x 5 matrix
text Form2.Edit3 "2"
current 1 1
click Form2.Button1
dump
# column A outside
click Form2.RadioButton5
text Form2.Edit1 "6"
click Form2.Button2
# row B outside
click Form2.RadioButton3
text Form2.Edit1 "1"
text Form2.Edit2 "5"
current 1 1
click Form2.Button1
dump
# column B outside
click Form2.RadioButton6
text Form2.Edit2 "6"
click Form2.Button2
# A = B: the focus stays in Edit3, where the empty X put it; the exchange
# does not look at X.
text Form2.Edit3 ""
click Form2.Button2
click Form2.RadioButton4
text Form2.Edit1 "2"
text Form2.Edit2 "2"
click Form2.Button2
dump
# All checks passed: the incomplete grid is refused by the read.
cell 1 1 "5"
text Form2.Edit2 "3"
click Form2.Button2
dump
